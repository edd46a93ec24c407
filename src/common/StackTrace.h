#pragma once

#include <string>

namespace tobrins::common {

// The frames of the caller of CurrentStackTrace, one per line, for error reports that must say
// who made the call that failed. Empty when the frames cannot be read.
std::string CurrentStackTrace();

}  // namespace tobrins::common
