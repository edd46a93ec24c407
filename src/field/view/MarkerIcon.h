#pragma once

namespace tobrins::field::view {

enum class MarkerIcon {
    None = 0,
    Exclamation = 1,
    Check = 2,
    Loading = 3,
};

}  // namespace tobrins::field::view
