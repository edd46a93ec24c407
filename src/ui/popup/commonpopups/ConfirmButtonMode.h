#pragma once

#include <cstdint>

namespace tobrins::ui::popup::commonpopups {

// The button of the confirmation popup that answers true.
enum class ConfirmButtonMode : std::int32_t {
    Left = 0,
    Right = 1,
};

}  // namespace tobrins::ui::popup::commonpopups
