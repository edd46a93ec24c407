/*
 * Renders the stack of segments as one path text, with a dot or bracket form picked for each key.
 */
#include "platform/json/JsonPath.h"

#include <algorithm>

namespace tobrins::platform::json {

namespace {

bool IsPlainKey(std::string_view key) {
    // An empty key or one with a leading digit goes in brackets, so "Level" gives $.Level and
    // "3rd" gives $['3rd'].
    if (key.empty() || (key[0] >= '0' && key[0] <= '9')) {
        return false;
    }
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '$';
    });
}

}  // namespace

std::string JsonPath::ToString() const {
    std::string text = "$";
    for (const Segment& segment : segments_) {
        if (segment.isIndex) {
            text += '[' + std::to_string(segment.index) + ']';
        } else if (IsPlainKey(segment.key)) {
            text += '.';
            text += segment.key;
        } else {
            // Keys in brackets are copied as they are, without escapes.
            text += "['";
            text += segment.key;
            text += "']";
        }
    }
    return text;
}

}  // namespace tobrins::platform::json
