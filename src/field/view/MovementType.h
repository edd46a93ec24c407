#pragma once

namespace tobrins::field::view {

// How a scroll's content behaves at the window's edges.
enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

}  // namespace tobrins::field::view
