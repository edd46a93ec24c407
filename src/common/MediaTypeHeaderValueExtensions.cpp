/*
 * Decides whether a Content-Type value means JSON by cutting off the parameters, trimming the rest
 * and comparing it without regard to ASCII letter case.
 */
#include "common/MediaTypeHeaderValueExtensions.h"

#include <algorithm>

namespace tobrins::common {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool MediaTypeHeaderValueExtensions::IsJson(std::optional<std::string_view> header) {
    if (!header) {
        return false;
    }
    // Without a ';' find gives npos and substr keeps the whole header; "Text/JSON ; q=1" becomes
    // "Text/JSON".
    const std::string_view mediaType = Trim(header->substr(0, header->find(';')));
    return EqualsIgnoringCase(mediaType, "application/json") || EqualsIgnoringCase(mediaType, "text/json");
}

}  // namespace tobrins::common
