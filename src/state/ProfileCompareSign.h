#pragma once

namespace tobrins::state {

// 1 when the first value is greater, -1 when it is smaller, 0 when they are equal: "local against
// server" for the comparers of progress.
template <typename V>
int ProfileCompareSign(const V& first, const V& second) {
    return second < first ? 1 : first < second ? -1 : 0;
}

}  // namespace tobrins::state
