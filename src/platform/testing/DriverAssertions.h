#pragma once

// gtest assertions over the driver's results. The driver library itself does not depend on
// gtest; only tests include this header, and they link gtest anyway.

#include <gtest/gtest.h>

#include "platform/testing/ActionResult.h"
#include "platform/testing/Result.h"

namespace tobrins::platform::testing {

// EXPECT_TRUE(Succeeded(driver.Click("SampleView/OkButton"))) reports why a click missed;
// EXPECT_FALSE(Succeeded(...)) reports what it hit instead.
inline ::testing::AssertionResult Succeeded(const ActionResult& result) {
    return (result.ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure()) << result.message;
}

// ASSERT_TRUE(Found(driver.Find(path))) stops the test with the missing step named.
template <typename T>
::testing::AssertionResult Found(const Result<T>& result) {
    if (result.HasValue()) {
        return ::testing::AssertionSuccess() << "found " << result;
    }
    return ::testing::AssertionFailure() << result.Error();
}

}  // namespace tobrins::platform::testing
