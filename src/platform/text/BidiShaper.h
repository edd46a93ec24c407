#pragma once

#include <string>
#include <string_view>

namespace tobrins::platform::text {

// Turns text of right-to-left scripts into what a left-to-right renderer can draw: the
// characters in visual order, Arabic letters in their joined presentation forms (lam-alef as
// one ligature) and mirrored brackets in right-to-left runs. Numbers and Latin words inside
// keep their reading order.
struct BidiShaper {
    // True when the text holds a letter of a right-to-left script (Arabic, Hebrew, ...).
    static bool ContainsRightToLeft(std::string_view utf8);

    // Every line (split at '\n') is laid out on its own with a right-to-left base direction.
    // With keepRichTextTags, markup such as <color=#ff0000>..</color>, <b>, <size=..> or
    // <sprite=..> is left out of the reordering: each tag comes out unchanged, and a pair of
    // tags encloses the same characters as before, opened again around each piece when those
    // characters end up apart. Broken UTF-8 reads as U+FFFD.
    static std::string Shape(std::string_view utf8, bool keepRichTextTags = true);
};

}  // namespace tobrins::platform::text
