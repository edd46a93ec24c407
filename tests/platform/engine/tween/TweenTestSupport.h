#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/tween/TweenTarget.h"

namespace tobrins::platform::engine::tween::testing {

// A value that tweens read and write, with a count of the writes.
template <typename T>
struct Box {
    T value{};
    int writes = 0;

    TweenTarget<T> Target() {
        return {[this] { return value; },
                [this](const T& v) {
                    value = v;
                    ++writes;
                }};
    }
};

// What happened, in order.
using Journal = std::vector<std::string>;

// A manager of the test's own, made current, stepped by hand.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { TweenManager::SetCurrent(&manager_); }
    ~TweenFixture() override { TweenManager::SetCurrent(nullptr); }

    void Step(double delta) { manager_.Update(delta, delta); }
    void Steps(int count, double delta) {
        for (int i = 0; i < count; ++i) {
            Step(delta);
        }
    }

    TweenManager manager_;
};

inline void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tobrins::platform::engine::tween::testing
