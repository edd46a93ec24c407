#pragma once

#include <string>
#include <string_view>

namespace tobrins::platform::reflect {

// ASCII-only letter case helpers for matching names and keys; names in this code base are ASCII.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);

}  // namespace tobrins::platform::reflect
