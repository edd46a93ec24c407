#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/ServerTime.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/LevelManager.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/ShaftWorkService.h"
#include "field/Worker.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;

constexpr std::int64_t kLeftAt = 1'760'000'000;
constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;
// The default pack's longest absence credited ("maxDowntimeSeconds").
constexpr std::int64_t kPackLimit = 90 * kDay;
// The default pack's free-tobrin period ("baseWorkerSpawnTime").
constexpr std::int64_t kFreeTobrinPeriod = 120;

struct AwayCase {
    const char* name;
    // The game clock at the new start minus the saved visit.
    std::int64_t away;
    // What the return credits.
    std::int64_t credited;
    // The saved stamps lie too far ahead of the clock to be taken as they stand.
    bool stampsBroughtBack = false;
};

// What the mine looked like as the player left it.
struct LeftMine {
    std::size_t rocks = 0;
    float dug = 0.0f;
    std::int64_t freeTobrinStamp = 0;
};

class DowntimeSceneTest : public test_support::RootsFixture, public ::testing::WithParamInterface<AwayCase> {
protected:
    ~DowntimeSceneTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    void SetClock(std::int64_t now) {
        common::ServerTime::SetCurrentUtcSource([now] { return now; });
    }

    // Rock cleared counts whole, rock in work by its fill; over the rocks there were when the
    // player left.
    float Dug(std::size_t rocksLeft) const {
        const auto& rocks = Game()->Field().Field().GetAll<field::Rock>();
        float dug = static_cast<float>(rocksLeft) - static_cast<float>(rocks.size());
        for (const auto& rock : rocks) {
            dug += rock->FillRatio();
        }
        return dug;
    }

    // A child plays the second level of the default pack at kLeftAt, automates a shaft and leaves
    // (the focus goes, so the visit is stamped and everything saved), writing down what the mine
    // looked like.
    void PlayAndLeaveInAChild() {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LeaveTheMine();
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the child failed (" << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    }

    [[noreturn]] void LeaveTheMine() {
        const auto fail = [this](int code) {
            for (const auto& message : log_.Messages()) {
                std::fprintf(stderr, "child: %s\n", message.text.c_str());
            }
            ::_exit(code);
        };
        SetClock(kLeftAt);
        // The second level: the first sends no free tobrins.
        Write("Main/persistent.json", R"({"Level":1})");
        Boot();
        if (!RunUntil([this] { return GameReady(); })) {
            fail(10);
        }
        std::shared_ptr<field::Shaft> shaft;
        for (const auto& candidate : Game()->Field().Field().GetAll<field::Shaft>()) {
            if (candidate->Type() != common::ShaftType::Smithy) {
                shaft = candidate;
                break;
            }
        }
        if (shaft == nullptr) {
            fail(11);
        }
        shaft->SetIsActivated(true);
        shaft->SetIsAutomated(true);
        Game()->Field().EntityStateChanged().Dispatch(shaft);
        RunFrames(30);
        ApplicationLifecycle::Current().OnApplicationFocus(false);
        RunFrames(2);
        const auto& rocks = Game()->Field().Field().GetAll<field::Rock>();
        float fill = 0.0f;
        for (const auto& rock : rocks) {
            fill += rock->FillRatio();
        }
        platform::json::Value facts = platform::json::Value::MakeObject();
        facts.Set("rocks", platform::json::Value(static_cast<std::int64_t>(rocks.size())));
        facts.Set("fill", platform::json::Value(static_cast<double>(fill)));
        facts.Set("freeTobrinStamp",
                  platform::json::Value(
                      root_->Records().UserDataContainer().Persistent().ReadOnly().LastFreeWorkerSpawnUtc()));
        Write("left-mine.json", platform::json::Dump(facts));
        if (log_.Count(LogLevel::Error) != 0) {
            fail(12);
        }
        ::_exit(0);
    }

    LeftMine ReadLeftMine() const {
        const platform::json::Value facts = ReadJson("left-mine.json");
        LeftMine mine;
        mine.rocks = static_cast<std::size_t>(facts.Find("rocks")->AsInt64());
        mine.dug = -static_cast<float>(facts.Find("fill")->AsDouble());
        mine.freeTobrinStamp = facts.Find("freeTobrinStamp")->AsInt64();
        return mine;
    }

    const std::vector<std::pair<BigInteger, std::int32_t>>& Offers() const {
        return root_->Records().UserDataContainer().Resource().ReadOnly().OfflineRewardQueue;
    }
};

// The game scene starts on a mine left some time ago (by the game clock): the tobrins have dug for
// that time, the automated shaft's income for it is offered, and the free-tobrin timer has run on.
// A clock set back credits nothing (set back a year, it also brings the saved stamps back to now);
// one set far forward credits the longest absence rewarded. A return from the background right
// after pays nothing more.
TEST_P(DowntimeSceneTest, AReturnCatchesUpTheTimeAwayOnce) {
    const AwayCase& away = GetParam();
    PlayAndLeaveInAChild();
    const LeftMine left = ReadLeftMine();
    ASSERT_GT(left.rocks, 0u);
    ASSERT_GT(left.freeTobrinStamp, 0);

    const std::int64_t now = kLeftAt + away.away;
    SetClock(now);
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(RunUntil([this] { return log_.Contains("DowntimeService> Away for"); }));
    RunFrames(2);

    EXPECT_TRUE(log_.Contains("DowntimeService> Away for " + std::to_string(away.credited) + " s since " +
                              std::to_string(away.stampsBroughtBack ? now : kLeftAt)));
    EXPECT_EQ(log_.Contains("an absence is credited for", LogLevel::Warning), away.credited < away.away);
    EXPECT_EQ(log_.Contains("DowntimeService> The clock (" + std::to_string(now) + ") is more than",
                            LogLevel::Warning),
              away.stampsBroughtBack);
    const float dug = Dug(left.rocks) + left.dug;
    const std::int64_t freeTobrinStamp =
        root_->Records().UserDataContainer().Persistent().ReadOnly().LastFreeWorkerSpawnUtc();
    if (away.credited == 0) {
        EXPECT_TRUE(Offers().empty());
        EXPECT_LT(dug, 1.0f) << "only the frames since the start have dug";
        // A stamp of a clock set far forward is brought back to now: the free tobrins come again
        // one period after the return, not once the clock has caught up with that date.
        EXPECT_EQ(freeTobrinStamp, away.stampsBroughtBack ? now : left.freeTobrinStamp);
        EXPECT_EQ(root_->Records().UserDataContainer().Persistent().ReadOnly().LastVisitTimeUtc(), now);
    } else {
        EXPECT_GE(dug, 1.0f) << "at least a rock's worth dug in the time away";
        EXPECT_GT(freeTobrinStamp, now - kFreeTobrinPeriod) << "the free-tobrin timer ran on to now";
        EXPECT_LE(freeTobrinStamp, now);
        ASSERT_EQ(Offers().size(), 1u);
        EXPECT_EQ(Offers()[0].second, away.credited);
        EXPECT_GT(Offers()[0].first, BigInteger(0));
        EXPECT_EQ(Offers()[0].first,
                  Game()->Level().ShaftWorkService().GetQuickenedSecondsReward(away.credited));
    }

    // Away and back again at once: nothing more is credited.
    const std::vector<std::pair<BigInteger, std::int32_t>> offers = Offers();
    const BigInteger coins = root_->Records().UserDataContainer().SoftReadOnly().Value();
    const std::size_t rocks = Game()->Field().Field().GetAll<field::Rock>().size();
    const float dugBefore = Dug(left.rocks);
    log_.Clear();
    ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current();
    lifecycle.OnApplicationFocus(false);
    lifecycle.OnApplicationPause(true);
    lifecycle.OnApplicationPause(false);
    lifecycle.OnApplicationFocus(true);

    EXPECT_TRUE(log_.Contains("DowntimeService> Away for 0 s since " + std::to_string(now)));
    EXPECT_EQ(root_->Records().UserDataContainer().SoftReadOnly().Value(), coins);
    EXPECT_EQ(Game()->Field().Field().GetAll<field::Rock>().size(), rocks);
    EXPECT_FLOAT_EQ(Dug(left.rocks), dugBefore);
    EXPECT_EQ(root_->Records().UserDataContainer().Persistent().ReadOnly().LastFreeWorkerSpawnUtc(),
              freeTobrinStamp);
    RunFrames(5);
    EXPECT_EQ(Offers(), offers);

    // With saving locked, after an hour of play the game goes to the background (no focus loss
    // moves the visit stamp) and comes back an hour later: only the hour away is credited, not
    // the hour played before it, and a return at once after it adds nothing.
    root_->Platform().UserDataSaver().LockSaveFunctional();
    SetClock(now + kHour);
    lifecycle.OnApplicationPause(true);
    SetClock(now + 2 * kHour);
    lifecycle.OnApplicationPause(false);
    lifecycle.OnApplicationPause(true);
    lifecycle.OnApplicationPause(false);
    RunFrames(5);
    root_->Platform().UserDataSaver().UnLockSaveFunctional();

    EXPECT_TRUE(log_.Contains("DowntimeService> Away for 3600 s since " + std::to_string(now + kHour)));
    EXPECT_FALSE(log_.Contains("DowntimeService> Away for 7200 s"));
    EXPECT_TRUE(log_.Contains("DowntimeService> Away for 0 s since " + std::to_string(now + 2 * kHour)));
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].second, away.credited + kHour);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Absences, DowntimeSceneTest,
                         ::testing::Values(AwayCase{"OneHour", kHour, kHour}, AwayCase{"OneDay", kDay, kDay},
                                           AwayCase{"ThirtyDays", 30 * kDay, 30 * kDay},
                                           AwayCase{"ClockSetBackADay", -kDay, 0},
                                           AwayCase{"ClockSetBackAYear", -365 * kDay, 0, true},
                                           AwayCase{"ClockSetTenYearsForward", 3650 * kDay, kPackLimit}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tobrins::startup
