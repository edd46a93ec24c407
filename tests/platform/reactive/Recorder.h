/*
 * Records values and completions in the test's own object; the handlers from Observe capture its
 * address, so it must outlive their last call.
 */
#pragma once

#include <vector>

#include "platform/reactive/Observer.h"

namespace tobrins::platform::reactive::testing {

// Collects what a subscription receives.
template <typename T>
struct Recorder {
    std::vector<T> values;
    int completions = 0;

    Observer<T> Observe() {
        return Observer<T>{[this](const T& value) { values.push_back(value); }, [this] { ++completions; }};
    }
};

}  // namespace tobrins::platform::reactive::testing
