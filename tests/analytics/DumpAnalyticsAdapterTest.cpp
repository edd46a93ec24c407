/*
 * Runs DumpAnalyticsAdapter against a temporary directory and reads back the text file it leaves
 * there. Events go in through SendEvent or SendPurchaseEvent, a worker writes their parameters as
 * one JSON line apiece, and Dispose ends the writing, so the tests dispose before they read. Other
 * tests cover the console text, the clearing of old files, the size bound and a start that fails.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsPurchaseEventInfo.h"
#include "analytics/DumpAnalyticsAdapter.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

using common::AnalyticsName;

// Returns the lines without their line ends. A file that cannot be opened gives an empty list, so
// a missing dump shows up as a failed comparison in the caller.
std::vector<std::string> DumpLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

class DumpAnalyticsAdapterTest : public ::testing::Test {
protected:
    // Initialize has to be complete on return, with no frames run in between. GetResult rethrows a
    // failed start. A failing ASSERT leaves this helper but not the test that called it.
    void Start() {
        auto started = dump_.Initialize();
        ASSERT_TRUE(started.IsCompleted());
        started.GetResult();
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    // The fixed clock makes the file name predictable: log_1700000000.txt. Declared after
    // directory_, the adapter is built from a ready path and destroyed before the directory
    // object.
    DumpAnalyticsAdapter dump_{directory_.Path(), [] { return std::int64_t{1700000000}; }};
};

TEST_F(DumpAnalyticsAdapterTest, WritesEachEventAsOneLineInOrderAndNothingAfterDispose) {
    Start();
    EXPECT_EQ(dump_.DumpFilePath(), directory_ / "dump_analytics" / "log_1700000000.txt");
    for (int n = 1; n <= 3; ++n) {
        AnalyticsEventInfo event("event_" + std::to_string(n));
        event.Parameters.insert_or_assign("n", platform::json::Value(n));
        dump_.SendEvent(event);
        // The worker wrote a copy: what the caller does with its event afterwards stays out of the file.
        event.Parameters.insert_or_assign("n", platform::json::Value("changed"));
    }
    // The lines are read after this call because it waits for the worker to finish the queued
    // events. The second call has to be harmless.
    dump_.Dispose();
    dump_.Dispose();
    // An event sent after Dispose is dropped, so the file keeps its three lines.
    AnalyticsEventInfo late("late");
    dump_.SendEvent(late);

    EXPECT_EQ(DumpLines(dump_.DumpFilePath()),
              (std::vector<std::string>{R"({"n":1})", R"({"n":2})", R"({"n":3})"}));
}

// AllAnalytics itself is shortened to All, while a target list built from its contents is spelled
// out name by name, with Dump in front. The brackets hold session index and event index, here 3-7,
// and a missing pair leaves just the dash.
TEST_F(DumpAnalyticsAdapterTest, TheConsoleLineNamesTheTargetsAndTheIndexes) {
    struct Case {
        AnalyticsTargets targets;
        bool withIndexes;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {AnalyticsEventInfo::AllAnalytics(), true,
         "<color=#2ECC71><b>AnalyticsEvent:  e [3-7] (All)</b> \n{}</color>"},
        {AnalyticsEventInfo::OstrelOnly(), false,
         "<color=#2ECC71><b>AnalyticsEvent:  e [-] (Dump, Ostrel)</b> \n{}</color>"},
        {AnalyticsEventInfo::Targets(*AnalyticsEventInfo::AllAnalytics()), false,
         "<color=#2ECC71><b>AnalyticsEvent:  e [-] (Dump, Firebase, AppMetrica, AppsFlyer, Facebook, Adjust, "
         "Ostrel)</b> \n{}</color>"},
    };
    for (const Case& test : cases) {
        AnalyticsEventInfo event("e", test.targets);
        if (test.withIndexes) {
            event.Parameters.insert_or_assign("session_index", platform::json::Value(std::int64_t{3}));
            event.Parameters.insert_or_assign("event_index", platform::json::Value(7));
        }
        EXPECT_EQ(DumpAnalyticsAdapter::ConsoleLine(event, "{}"), test.expected);
    }
}

// An event sent before Initialize has no file to go to yet, so it is held until the start. Its
// line is {} because it has no parameters.
TEST_F(DumpAnalyticsAdapterTest, EventsBeforeTheStartAreWrittenOnceItStarts) {
    AnalyticsEventInfo early("early");
    dump_.SendEvent(early);
    Start();
    dump_.Dispose();
    EXPECT_EQ(DumpLines(dump_.DumpFilePath()), (std::vector<std::string>{"{}"}));
}

// A purchase is dumped with its price and transaction, never with the store's receipt; the caller's
// event keeps it for the back ends that check it.
TEST_F(DumpAnalyticsAdapterTest, APurchaseIsDumpedWithoutItsReceipt) {
    Start();
    AnalyticsPurchaseEventInfo purchase("purchase");
    purchase.Parameters.insert_or_assign("item_id", platform::json::Value("gems_1"));
    // The receipt sits between two other parameters, so leaving it out must keep both neighbours
    // and a well-formed line.
    purchase.Parameters.insert_or_assign("receipt", platform::json::Value("secret-proof"));
    purchase.Parameters.insert_or_assign("transaction_id", platform::json::Value("t1"));
    dump_.SendPurchaseEvent(purchase);
    dump_.Dispose();
    EXPECT_EQ(DumpLines(dump_.DumpFilePath()),
              (std::vector<std::string>{R"({"item_id":"gems_1","transaction_id":"t1"})"}));
    EXPECT_EQ(purchase.Receipt(), std::optional<std::string>("secret-proof"));
}

TEST_F(DumpAnalyticsAdapterTest, OnlyTheNewestFilesOfEarlierStartsAreKept) {
    const std::filesystem::path directory = directory_ / "dump_analytics";
    std::filesystem::create_directories(directory);
    // Numbers, not names, give the order: 99 is older than 100.
    std::vector<std::string> names = {"log_99.txt", "notes.txt", "log_x.txt"};
    // Together with log_99 this makes eight numbered files. The start adds its own, and the five
    // highest numbers stay: 103 to 106 and 1700000000. The files notes.txt and log_x.txt carry no
    // number, so they are neither counted nor deleted.
    for (int seconds = 100; seconds <= 106; ++seconds) {
        names.push_back("log_" + std::to_string(seconds) + ".txt");
    }
    for (const std::string& name : names) {
        std::ofstream(directory / name) << "{}\n";
    }
    Start();
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        kept.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no set order, so they are sorted before the
    // comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"log_103.txt", "log_104.txt", "log_105.txt", "log_106.txt",
                                              "log_1700000000.txt", "log_x.txt", "notes.txt"}));
    // Ties the names listed above to the constant: a changed limit fails here and points at the
    // list.
    ASSERT_EQ(DumpAnalyticsAdapter::KeptFiles, 5U);
}

TEST_F(DumpAnalyticsAdapterTest, AFileStopsGrowingAtItsBound) {
    Start();
    AnalyticsEventInfo big("big");
    big.Parameters.insert_or_assign("padding", platform::json::Value(std::string(100000, 'p')));
    // One line is a little over 100000 bytes, so five more than the quotient is enough to run past
    // the bound.
    const std::uint64_t count = DumpAnalyticsAdapter::MaxFileBytes / 100000 + 5;
    for (std::uint64_t i = 0; i < count; ++i) {
        dump_.SendEvent(big);
    }
    dump_.Dispose();
    const std::uint64_t size = std::filesystem::file_size(dump_.DumpFilePath());
    EXPECT_LE(size, DumpAnalyticsAdapter::MaxFileBytes);
    // Whole lines only, up to the last one that fits.
    EXPECT_GT(size, DumpAnalyticsAdapter::MaxFileBytes - 100100);
    // The lines are all equally long, so the file size must be a multiple of the line count. A
    // line cut short would normally leave a remainder.
    EXPECT_EQ(size % DumpLines(dump_.DumpFilePath()).size(), 0U);
}

TEST(DumpAnalyticsAdapterFailureTest, ADirectoryThatCannotBeMadeFailsTheStart) {
    platform::device::test_support::TemporaryDirectory directory;
    // A plain file already holds the name the adapter needs for its directory. The temporary
    // stream closes at the end of the statement, so the file exists before the start.
    std::ofstream(directory / "dump_analytics") << "a file where the directory should be";
    DumpAnalyticsAdapter dump(directory.Path());
    // The failure travels in the returned task: Initialize itself does not throw, GetResult does.
    auto started = dump.Initialize();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_ANY_THROW(started.GetResult());
}

}  // namespace
}  // namespace tobrins::analytics
