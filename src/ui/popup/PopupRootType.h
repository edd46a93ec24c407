#pragma once

#include <cstdint>

namespace tobrins::ui::popup {

// The layer a popup opens on.
enum class PopupRootType : std::int32_t {
    UnderResource = 0,
    OverResource = 1,
    OverLoading = 2,
};

}  // namespace tobrins::ui::popup
