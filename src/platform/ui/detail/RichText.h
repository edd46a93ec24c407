#pragma once

#include <cstddef>
#include <string_view>

namespace tobrins::platform::ui::detail {

// Code points of UTF-8 text; a stray continuation byte counts as one character.
std::size_t CountCharacters(std::string_view text);

}  // namespace tobrins::platform::ui::detail
