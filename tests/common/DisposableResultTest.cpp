/*
 * Follows an asset load from an AsyncOperationHandle through AsDisposableResult to a task and the
 * disposable result it yields. The tests finish the handle by hand with Succeed or Fail, so the
 * task can be inspected on both sides of completion without waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/AsyncOperationHandleExtensions.h"
#include "common/DisposableResult.h"

namespace tobrins::common {
namespace {

using platform::assets::AsyncOperationHandle;

struct TextAsset {
    std::string text;
};

TEST(DisposableResultTest, WaitsForTheLoadAndReleasesOnceOnDispose) {
    int releases = 0;
    // The callback captures the counter by reference, so the counter is declared first and
    // outlives the handle.
    auto handle = AsyncOperationHandle<TextAsset>::Pending([&] { ++releases; });
    auto task = AsyncOperationHandleExtensions::AsDisposableResult(handle);
    EXPECT_FALSE(task.IsCompleted());

    handle.Succeed(std::make_shared<TextAsset>(TextAsset{"levels"}));
    ASSERT_TRUE(task.IsCompleted());
    auto result = task.GetResult();
    EXPECT_EQ(result.Result()->text, "levels");

    result.Dispose();
    // A repeated Dispose must do nothing: the release count stays at 1, and the asset pointer is
    // null from then on.
    result.Dispose();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(result.Result(), nullptr);
    EXPECT_FALSE(handle.IsValid());
}

TEST(DisposableResultTest, InvalidHandleFailsWithTheTypeName) {
    // A default-constructed handle has no operation behind it. The task is complete at once and
    // keeps the error until GetResult is called.
    auto task = AsyncOperationHandleExtensions::AsDisposableResult(AsyncOperationHandle<TextAsset>{});
    ASSERT_TRUE(task.IsCompleted());
    try {
        (void)task.GetResult();
        // Reached only if GetResult returns normally.
        FAIL() << "an invalid handle must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid operation handle provided for type TextAsset.");
    }
}

TEST(DisposableResultTest, FailedLoadPassesItsErrorToTheCaller) {
    auto handle = AsyncOperationHandle<TextAsset>::Pending();
    auto task = AsyncOperationHandleExtensions::AsDisposableResult(handle);
    // The stored exception must come out of GetResult with its own type.
    handle.Fail(std::make_exception_ptr(std::runtime_error("missing asset")));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW((void)task.GetResult(), std::runtime_error);
}

}  // namespace
}  // namespace tobrins::common
