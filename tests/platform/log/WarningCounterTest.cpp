/*
 * Checks a scoped counter of warnings and worse: what it counts, how many messages it keeps, and
 * which scopes and threads it covers. A counter starts at zero when constructed and sees what its
 * own thread logs from then on, whatever the log filter does with those messages.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/log/Logger.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/log/WarningCounter.h"

namespace tobrins::platform::log {
namespace {

TEST(WarningCounterTest, CountsWarningsAndWorseEvenWhenTheFilterDropsThem) {
    ScopedLogCapture capture;
    // Warnings and errors are now dropped from the log, so three are counted while the capture
    // receives one.
    Logger::SetFilter(LogLevel::Exception);
    WarningCounter counter;

    Logger::Log("not counted");
    Logger::Warning("first {}", 1);
    FeatureLog("Configs").Error("second");
    Logger::Exception(std::runtime_error("boom"), "third");

    EXPECT_EQ(counter.Count(), 3u);
    ASSERT_EQ(counter.FirstMessages().size(), 3u);
    EXPECT_EQ(counter.FirstMessages()[0].text, "first 1");
    EXPECT_EQ(counter.FirstMessages()[1].text, "Configs> second");
    EXPECT_EQ(counter.FirstMessages()[2].level, LogLevel::Exception);
    // Counting changes nothing about what reaches the log.
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].text, "third");
}

TEST(WarningCounterTest, KeepsOnlyTheFirstFewButCountsAll) {
    ScopedLogCapture capture;
    WarningCounter counter;
    // Goes three past the limit; the last message kept must then have index kKeptMessages - 1,
    // proving that the oldest ones are held.
    const std::size_t logged = WarningCounter::kKeptMessages + 3;
    for (std::size_t i = 0; i < logged; ++i) {
        Logger::Warning("warning {}", i);
    }
    EXPECT_EQ(counter.Count(), logged);
    ASSERT_EQ(counter.FirstMessages().size(), WarningCounter::kKeptMessages);
    EXPECT_EQ(counter.FirstMessages().back().text,
              "warning " + std::to_string(WarningCounter::kKeptMessages - 1));
}

TEST(WarningCounterTest, EachScopeCountsWhatIsLoggedWhileItLivesInnerScopesIncluded) {
    ScopedLogCapture capture;
    Logger::Warning("before any scope");
    WarningCounter outer;
    Logger::Warning("outer only");
    {
        WarningCounter inner;
        Logger::Warning("both");
        Logger::Error("both again");
        EXPECT_EQ(inner.Count(), 2u);
        EXPECT_EQ(inner.FirstMessages()[0].text, "both");
    }
    Logger::Warning("outer again");
    // The four are "outer only", the two from the inner scope and "outer again". The warning
    // logged before the counter existed is not among them.
    EXPECT_EQ(outer.Count(), 4u);
    EXPECT_EQ(outer.FirstMessages()[0].text, "outer only");
    {
        // A later scope starts from nothing.
        WarningCounter later;
        EXPECT_EQ(later.Count(), 0u);
    }
}

TEST(WarningCounterTest, CountsOnlyItsOwnThread) {
    ScopedLogCapture capture;
    WarningCounter counter;
    std::size_t countedThere = 0;
    std::thread other([&countedThere] {
        WarningCounter there;
        Logger::Warning("on the other thread");
        countedThere = there.Count();
    });
    // The join must come before countedThere is read: it ends the other thread's write to that
    // variable.
    other.join();
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(countedThere, 1u);
}

}  // namespace
}  // namespace tobrins::platform::log
