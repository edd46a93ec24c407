#pragma once

namespace tobrins::platform::ui {

// Where content sits inside a box: rows from the top, columns from the left. The value's
// column (value % 3) and row (value / 3) give the alignment as 0, 0.5 or 1 along each axis.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace tobrins::platform::ui
