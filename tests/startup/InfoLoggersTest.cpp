/*
 * Checks the facts that BasicInfoLogger and GameInfoLogger attach to logged exceptions. An
 * exception goes through the real Logger to LogHandler, which lets the loggers fill a dictionary
 * and passes it as JSON text under str_value2 to the error listeners. The fixture's listener
 * stores that text, and LastSnapshot parses it back into ordered pairs. The clocks have to be
 * installed before the install time is stamped, and a logger contributes from its Initialize until
 * its Dispose.
 */
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/time/ManualWallClock.h"
#include "startup/BasicInfoLogger.h"
#include "startup/BuildConfigService.h"
#include "startup/GameInfoLogger.h"
#include "startup/LogHandler.h"
#include "userdata/IUserDataSaver.h"
#include "userdata/InstallTimeService.h"

namespace tobrins::startup {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;

// Both the stamp that InstallTimeService takes and the base for the times set in the tests.
constexpr std::int64_t kInstallTime = 1700000000;

// The least a saver has to offer for InstallTimeService: a directory and a last visit of 0.
class DirectorySaver : public userdata::IUserDataSaver {
public:
    explicit DirectorySaver(std::filesystem::path directory) : directory_(std::move(directory)) {}
    std::filesystem::path GlobalDirectory() const override { return directory_; }
    std::int64_t LoadLastVisitTimeUtc() override { return 0; }

private:
    std::filesystem::path directory_;
};

// A log handler on the real log, an install time and a game clock at known instants, and what the
// error listeners heard as the snapshot of each exception.
class InfoLoggersTest : public ::testing::Test {
protected:
    InfoLoggersTest() {
        // Has to come before installTime_.Initialize(), which stamps the game clock's current
        // value.
        common::ServerTime::SetCurrentUtcSource([this] { return gameNow_; });
        platform::time::WallClock::SetCurrent(&deviceClock_);
        auto initialize = installTime_.Initialize();  // a first start: stamped with the game clock
        // EXPECT and not ASSERT, because ASSERT contains a return statement and does not compile
        // in a constructor.
        EXPECT_TRUE(initialize.IsCompleted());
        handler_.Initialize();
        handler_.AddAnyErrorLog(
            [this](const LogDictionary& info) { snapshots_.push_back(info.at("str_value2").AsString()); });
    }
    ~InfoLoggersTest() override {
        // Stops the handling first, while the clocks and the vector that the listener writes to
        // still exist.
        handler_.Dispose();
        platform::time::WallClock::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    // The keys and values of the snapshot of the last exception, in order.
    std::vector<std::pair<std::string, Value>> LastSnapshot() const {
        std::vector<std::pair<std::string, Value>> entries;
        // A failed snapshot is stored as an empty string, which is no JSON document, so it must
        // not reach Parse. No exception at all gives the same empty result.
        if (snapshots_.empty() || snapshots_.back().empty()) {
            return entries;
        }
        const Value document = platform::json::Parse(snapshots_.back());
        for (const auto& member : document.Members()) {
            entries.push_back(member);
        }
        return entries;
    }

    platform::log::ScopedLogCapture capture_;
    std::int64_t gameNow_ = kInstallTime;
    platform::time::ManualWallClock deviceClock_;
    platform::device::test_support::TemporaryDirectory directory_;
    // The saver has to exist before installTime_, which is built on it, and the directory before
    // both.
    DirectorySaver saver_{directory_.Path()};
    userdata::InstallTimeService installTime_{saver_};
    BuildConfigService buildConfig_{directory_.Path()};  // no manifest: a local build
    LogHandler handler_;
    std::vector<std::string> snapshots_;
};

TEST_F(InfoLoggersTest, TimeSpansAreWrittenAsDaysAndClockTime) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, hence one day and 01:01:01. The day part is left out when it
    // is zero, and a negative span gets a single sign in front of the whole text.
    for (const Case& c :
         {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3600, "01:00:00"}, Case{90061, "1.01:01:01"},
          Case{-5, "-00:00:05"}, Case{-(86400 * 3 + 7), "-3.00:00:07"}}) {
        EXPECT_EQ(LogHandler::TimeSpanValue(std::chrono::seconds(c.seconds)), Value(c.text));
    }
}

TEST_F(InfoLoggersTest, TheBasicLoggerAddsTheInstallationsFactsInOrder) {
    // The login count and the hard currency are passed as functions. The amount is larger than 64
    // bits can hold, so it shows that the value stays a BigInteger.
    BasicInfoLogger logger(handler_,
                           {[] { return 12; }, [] { return BigInteger::Parse("98765432109876543210"); }},
                           installTime_, buildConfig_);
    buildConfig_.Initialize();
    logger.Initialize();
    // Set after Initialize, so the span is worked out when the exception is logged. The game clock
    // still stands at the install time, so 1.01:01:01 can come only from the device clock.
    deviceClock_.Set(platform::time::WallClock::FromUnixSeconds(kInstallTime + 90061));

    platform::log::Logger::Exception(std::runtime_error("boom"));

    // A vector of pairs compares the order of the keys as well as their values. Without a
    // manifest, branch and commit are present but empty.
    const std::vector<std::pair<std::string, Value>> expected = {
        {"TimeSinceInstall", Value("1.01:01:01")},
        {"LoginCount", Value(12)},
        {"Hard", Value(BigInteger::Parse("98765432109876543210"))},
        {"Branch", Value("")},
        {"Commit", Value("")},
    };
    EXPECT_EQ(LastSnapshot(), expected);

    logger.Dispose();
    platform::log::Logger::Exception(std::runtime_error("again"));
    // The handler still runs after the logger is disposed; with nobody adding facts the snapshot
    // is an empty object.
    EXPECT_EQ(snapshots_.back(), "{}");
}

// Facts for a scene with a level state. They are functions, so a logger can read them at the time
// of an exception, and a test can swap one of them before building the logger.
GameInfoLogger::SceneFacts SomeScene() {
    GameInfoLogger::SceneFacts facts;
    facts.IsLevelLoaded = [] { return true; };
    facts.LastVisitTimeUtc = [] { return kInstallTime + 100; };
    facts.CurrentEventId = [] { return std::string("Main"); };
    facts.CurrentEventType = [] { return 0; };
    facts.AvailableEventId = [] { return std::string("Event131"); };
    facts.AvailableEventType = [] { return 1; };
    facts.Level = [] { return 17; };
    facts.Soft = [] { return BigInteger::Parse("1234567890123456789012"); };
    facts.Elixir = [] { return BigInteger(45); };
    facts.Crowns = [] { return BigInteger(3); };
    facts.OpenWindows = [] { return std::vector<std::string>{"GameHudWindow", "ShopWindow"}; };
    facts.OpenPopups = [] { return std::vector<std::string>{}; };
    facts.Workers = [] { return 9; };
    facts.MysteryBarrels = [] { return 1; };
    // The optional carries two facts: whether there is a level state, and the count if there is
    // one.
    facts.BoughtWorkersCount = [] { return std::optional<std::int32_t>(4); };
    facts.MainBalance = [] { return std::string("12"); };
    facts.EventBalance = [] { return std::string("3"); };
    return facts;
}

TEST_F(InfoLoggersTest, TheGameLoggerAddsTheScenesFactsAfterTheBasicOnes) {
    // With empty facts the basic logger leaves out LoginCount and Hard instead of writing
    // defaults.
    BasicInfoLogger basic(handler_, {}, installTime_, buildConfig_);
    GameInfoLogger game(handler_, SomeScene());
    buildConfig_.Initialize();
    // Initialized in the order in which the keys are expected: the basic facts first, then those
    // of the scene.
    basic.Initialize();
    game.Initialize();
    deviceClock_.Set(platform::time::WallClock::FromUnixSeconds(kInstallTime));
    // The last visit is kInstallTime + 100, so 3725 seconds remain, which is 01:02:05. The device
    // clock stands at the install time, so this span must come from the game clock.
    gameNow_ = kInstallTime + 100 + 3725;

    platform::log::Logger::Exception(std::runtime_error("boom"));

    // Soft and Elixir are written as text, Crowns as a number. Window names are joined with a
    // comma and a space, and no open popup gives an empty string, not a missing key.
    const std::vector<std::pair<std::string, Value>> expected = {
        {"TimeSinceInstall", Value("00:00:00")},
        {"Branch", Value("")},
        {"Commit", Value("")},
        {"IsLevelLoaded", Value(true)},
        {"TimeSinceLastVisit", Value("01:02:05")},
        {"CurrentEventId", Value("Main")},
        {"CurrentEventType", Value(0)},
        {"AvailableEventId", Value("Event131")},
        {"AvailableEventType", Value(1)},
        {"Level", Value(17)},
        {"Soft", Value("1234567890123456789012")},
        {"Elixir", Value("45")},
        {"Crowns", Value(3)},
        {"Windows", Value("GameHudWindow, ShopWindow")},
        {"Popups", Value("")},
        {"Workers", Value(9)},
        {"MysteryBarrels", Value(1)},
        {"LevelStateIsNull", Value(false)},
        {"BoughtWorkersCount", Value(4)},
        {"MainBalance", Value("12")},
        {"EventBalance", Value("3")},
    };
    EXPECT_EQ(LastSnapshot(), expected);
}

TEST_F(InfoLoggersTest, WithoutALevelStateTheBoughtWorkersAreMinusOne) {
    GameInfoLogger::SceneFacts facts = SomeScene();
    facts.BoughtWorkersCount = [] { return std::optional<std::int32_t>(); };
    GameInfoLogger game(handler_, std::move(facts));
    game.Initialize();

    platform::log::Logger::Exception(std::runtime_error("boom"));

    const auto snapshot = LastSnapshot();
    // Searches by key because the position does not matter here. A missing key gives a default
    // Value, so the expectations below fail instead of the lookup throwing.
    const auto find = [&](const std::string& key) {
        for (const auto& [name, value] : snapshot) {
            if (name == key) {
                return value;
            }
        }
        return Value();
    };
    EXPECT_EQ(find("LevelStateIsNull"), Value(true));
    // -1 marks a missing level state, so it cannot be mistaken for a count of zero.
    EXPECT_EQ(find("BoughtWorkersCount"), Value(-1));
}

TEST_F(InfoLoggersTest, AFailingSceneFactEmptiesTheSnapshotOfThatException) {
    GameInfoLogger::SceneFacts facts = SomeScene();
    facts.OpenWindows = []() -> std::vector<std::string> {
        throw std::logic_error("window stack torn down");
    };
    GameInfoLogger game(handler_, std::move(facts));
    game.Initialize();
    // Without a size the buffer keeps nothing, and the last check would have no entry to count.
    handler_.SetBufferSize(3);

    platform::log::Logger::Exception(std::runtime_error("boom"));

    ASSERT_EQ(snapshots_.size(), 1u);
    // Empty text, not "{}": a failed snapshot can be told apart from one to which nobody added
    // anything, and the facts read before the failing one are dropped too.
    EXPECT_EQ(snapshots_[0], "");
    EXPECT_EQ(handler_.Buffer().size(), 1u);
}

}  // namespace
}  // namespace tobrins::startup
