#pragma once

#include <string_view>
#include <vector>

namespace tobrins::platform::text {

// The pieces of a text between its separators, in order and as views into the text: empty pieces
// are kept, so "a,,b" gives three and "" gives one. An empty separator gives the whole text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace tobrins::platform::text
