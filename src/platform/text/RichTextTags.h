#pragma once

#include <string>
#include <string_view>

namespace tobrins::platform::text {

// The text without the markup tags a rich-text label understands (<b>, <color=..>, <size=..>,
// <#rrggbb>, their closing forms and the like). Anything else in angle brackets is text.
std::string StripRichText(std::string_view text);

// Whether a tag of this name (lower case, without '<', '/' or a value) is markup.
bool IsRichTextTagName(std::string_view name);

}  // namespace tobrins::platform::text
