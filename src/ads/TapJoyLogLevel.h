#pragma once

namespace tobrins::ads {

// The levels the Tapjoy bridge logs at.
enum class TapJoyLogLevel { Debug = 1, Warning = 2, Error = 3 };

}  // namespace tobrins::ads
