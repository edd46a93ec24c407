#pragma once

#include <cstdint>

namespace tobrins::ui::popup::gifts {

// Where a gift's popup was opened from.
enum class OpeningSourceType : std::int32_t {
    Hud = 0,
};

}  // namespace tobrins::ui::popup::gifts
