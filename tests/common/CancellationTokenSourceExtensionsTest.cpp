/*
 * Checks that one call both cancels a token source and disposes it, and that a null or already
 * disposed source raises nothing. The counter in the registered callback shows that cancellation
 * reaches listeners exactly once.
 */
#include "common/CancellationTokenSourceExtensions.h"

#include <gtest/gtest.h>

#include "platform/task/CancellationTokenSource.h"

namespace tobrins::common {
namespace {

using platform::task::CancellationTokenSource;

TEST(CancellationTokenSourceExtensionsTest, CancelsThenDisposes) {
    CancellationTokenSource source;
    int callbacks = 0;
    auto registration = source.Token().Register([&callbacks] { ++callbacks; });
    CancellationTokenSourceExtensions::CancelAndDisposeSafe(&source);
    // The token is asked for after disposal, so the source must still hand it out and report the
    // cancellation then.
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_TRUE(source.IsDisposed());
    EXPECT_EQ(callbacks, 1);
}

TEST(CancellationTokenSourceExtensionsTest, MissingOrAlreadyDisposedSourceIsQuiet) {
    EXPECT_NO_THROW(CancellationTokenSourceExtensions::CancelAndDisposeSafe(nullptr));

    CancellationTokenSource disposed;
    disposed.Dispose();
    EXPECT_NO_THROW(CancellationTokenSourceExtensions::CancelAndDisposeSafe(&disposed));
    EXPECT_NO_THROW(CancellationTokenSourceExtensions::CancelAndDisposeSafe(&disposed));
    EXPECT_TRUE(disposed.IsDisposed());
}

}  // namespace
}  // namespace tobrins::common
