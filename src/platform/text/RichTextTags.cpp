/*
 * Decides which angle-bracket sequences are markup and removes them from a text. StripRichText
 * isolates each candidate, IsTag reduces it to a lower-case name, and IsRichTextTagName checks
 * that against the fixed list, so a new tag is added there.
 */
#include "platform/text/RichTextTags.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tobrins::platform::text {

namespace {

// The markup the text renderer understands; anything else in angle brackets is text.
constexpr std::array<std::string_view, 30> kTags = {
    "b",      "i",      "u",     "s",         "color",       "size",      "material", "quad",
    "sprite", "font",   "mark",  "sup",       "sub",         "alpha",     "cspace",   "voffset",
    "align",  "link",   "style", "lowercase", "uppercase",   "smallcaps", "nobr",     "noparse",
    "indent", "margin", "pos",   "rotate",    "line-height", "br"};

bool IsTag(std::string_view inside) {
    if (!inside.empty() && inside.front() == '/') {
        inside.remove_prefix(1);
    }
    if (inside.empty()) {
        return false;
    }
    // A leading '#' is accepted as a colour without checking the digits after it.
    if (inside.front() == '#') {
        return true;
    }
    // The name ends at '=' or a space, so "SIZE=20" is looked up as "size".
    const auto end = std::find_if(inside.begin(), inside.end(), [](char c) { return c == '=' || c == ' '; });
    std::string name(inside.begin(), end);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return IsRichTextTagName(name);
}

}  // namespace

bool IsRichTextTagName(std::string_view name) {
    return std::find(kTags.begin(), kTags.end(), name) != kTags.end();
}

std::string StripRichText(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // A '<' that starts no known tag is copied alone and scanning resumes right after it:
        // "a<b>c</b><x>" gives "ac<x>".
        visible.push_back(text[i]);
        ++i;
    }
    return visible;
}

}  // namespace tobrins::platform::text
