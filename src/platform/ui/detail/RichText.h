#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tobrins::platform::ui::detail {

// The text without the markup tags a rich-text label understands (<b>, <color=..>, <size=..>,
// <#rrggbb>, their closing forms and the like). Anything else in angle brackets is text.
std::string StripRichText(std::string_view text);

// Code points of UTF-8 text; a stray continuation byte counts as one character.
std::size_t CountCharacters(std::string_view text);

}  // namespace tobrins::platform::ui::detail
