#pragma once

#include <cstdint>

namespace tobrins::common {

// How far a time may lie from the game clock before it is taken for the work of a wrong clock: a
// server's answer against the device clock, a saved stamp ahead of the clock. Wide enough for a
// device clock turned by days, far too narrow for a garbled time.
inline constexpr std::int64_t DefaultMaxClockSkewSeconds = 30LL * 24 * 3600;

}  // namespace tobrins::common
