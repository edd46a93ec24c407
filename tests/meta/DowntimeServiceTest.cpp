#include "meta/downtime/DowntimeService.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ClockSkew.h"
#include "common/ServerTime.h"
#include "config/ParametersConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::meta::downtime {
namespace {

using platform::log::LogLevel;
using platform::reactive::Unit;

constexpr std::int64_t kNow = 1'750'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kLimit = 30 * kDay;

class DowntimeServiceTest : public ::testing::Test {
protected:
    DowntimeServiceTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        parameters_.MaxDowntimeSeconds = kLimit;
        SetStamp(kNow);
        NewScene();
    }
    // The service of a new game scene, which has accounted for nothing yet.
    void NewScene() {
        subscription_.Dispose();
        service_.reset();
        DowntimeService::Triggers triggers;
        triggers.applicationPause = &pause_;
        triggers.beforeEventReload = beforeEventReload_;
        triggers.beforeLevelUnload = beforeLevelUnload_;
        service_ = std::make_unique<DowntimeService>(persistent_, parameters_, std::move(triggers));
        service_->Initialize();
        subscription_ = service_->DowntimeStream().Subscribe(
            [this](const DowntimeEvent& event) { events_.push_back(event); });
    }
    ~DowntimeServiceTest() override {
        subscription_.Dispose();
        service_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    void SetStamp(std::int64_t stamp) { persistent_.ReadWrite().LastVisitTimeUtc = stamp; }
    void Resume() {
        pause_.Invoke(true);
        pause_.Invoke(false);
    }
    // To the background at one game-clock instant and back at another.
    void AwayBetween(std::int64_t left, std::int64_t back) {
        now_ = left;
        pause_.Invoke(true);
        now_ = back;
        pause_.Invoke(false);
    }

    platform::log::ScopedLogCapture log_;
    std::int64_t now_ = kNow;
    config::ParametersConfig parameters_;
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent_;
    platform::reactive::Event<bool> pause_;
    platform::reactive::Subject<Unit> beforeEventReload_;
    platform::reactive::Subject<Unit> beforeLevelUnload_;
    std::unique_ptr<DowntimeService> service_;
    platform::reactive::Disposable subscription_;
    std::vector<DowntimeEvent> events_;
};

// The time away is the span from the saved visit to the game clock's now, never below 0 and never
// above the longest absence the parameters reward, which is said in a warning.
TEST_F(DowntimeServiceTest, TheTimeAwayIsMeasuredFromTheSavedVisitWithinZeroAndTheLimit) {
    struct Case {
        const char* name;
        std::int64_t away;  // now minus the saved visit
        std::int64_t credited;
        bool capped;
    };
    const Case cases[] = {
        {"ten minutes", 600, 600, false},
        {"no time", 0, 0, false},
        {"a clock set back a day", -kDay, 0, false},
        {"exactly the limit", kLimit, kLimit, false},
        {"a clock set ten years forward", 3650 * kDay, kLimit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        log_.Clear();
        now_ += 100 * 365 * kDay;  // past everything credited before in this scene
        SetStamp(now_ - c.away);

        service_->OnLevelLoaded();

        ASSERT_EQ(events_.size(), 1u);
        EXPECT_EQ(events_[0], (DowntimeEvent{c.credited, now_ - c.away}));
        EXPECT_EQ(log_.Contains("is longer than the 2592000 s an absence is credited for", LogLevel::Warning),
                  c.capped);
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    }
}

// Only a level load and a return from the background raise, and a return only while enabled:
// a level unload or a mode reload disables until the next level load; going to the background
// never raises.
TEST_F(DowntimeServiceTest, ReturnsRaiseOnlyBetweenALevelLoadAndTheNextUnloadOrReload) {
    Resume();
    EXPECT_TRUE(events_.empty()) << "no level has loaded yet";

    service_->OnLevelLoaded();
    pause_.Invoke(true);
    EXPECT_EQ(events_.size(), 1u) << "going to the background raises nothing";
    pause_.Invoke(false);
    EXPECT_EQ(events_.size(), 2u);

    beforeLevelUnload_.OnNext(Unit{});
    Resume();
    EXPECT_EQ(events_.size(), 2u);
    service_->OnLevelLoaded();
    EXPECT_EQ(events_.size(), 3u);

    beforeEventReload_.OnNext(Unit{});
    Resume();
    EXPECT_EQ(events_.size(), 3u);

    service_->OnLevelLoaded();
    service_->Dispose();
    Resume();
    EXPECT_EQ(events_.size(), 4u) << "a disposed service hears no more returns";
}

// The save service moves the stamp on after each event; when it cannot (saving held off or locked)
// the next return still counts only the time since the player went away, never the time played
// before, and never an absence twice. Each event carries the instant it was measured from, whatever
// a subscriber does to the record.
TEST_F(DowntimeServiceTest, AnAbsenceIsCreditedOnceWhetherOrNotTheStampMoved) {
    SetStamp(kNow - 600);
    auto stamping = service_->DowntimeStream().Subscribe([this](const DowntimeEvent&) { SetStamp(now_); });
    service_->OnLevelLoaded();
    stamping.Dispose();
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0], (DowntimeEvent{600, kNow - 600}));

    // Saving stays held off from here: the stamp is no longer moved.
    AwayBetween(kNow + 100, kNow + 400);  // 100 s played, 300 s away
    AwayBetween(kNow + 400, kNow + 405);
    AwayBetween(kNow + 405, kNow + 405);
    // A clock that went back credits nothing and takes nothing back.
    AwayBetween(kNow + 200, kNow + 200);
    AwayBetween(kNow + 410, kNow + 420);
    // A stamp later than what was accounted for counts from there.
    SetStamp(kNow + 500);
    AwayBetween(kNow + 450, kNow + 510);

    const std::vector<DowntimeEvent> expected{{600, kNow - 600}, {300, kNow + 100}, {5, kNow + 400},
                                              {0, kNow + 405},   {0, kNow + 405},   {10, kNow + 410},
                                              {10, kNow + 500}};
    EXPECT_EQ(events_, expected);
}

// Once a level has loaded, the time up to going to the background or to a level unload was played:
// the next raise counts from there, though the stamp stayed where it was. Before the first level
// load all the time since the saved visit is away, a trip to the background on the way included.
TEST_F(DowntimeServiceTest, TimePlayedIsNeverCreditedAsTimeAway) {
    SetStamp(kNow - 1000);
    AwayBetween(kNow, kNow + 50);  // while the scene loads
    now_ = kNow + 60;
    service_->OnLevelLoaded();

    AwayBetween(kNow + 3660, kNow + 3700);  // an hour played, then 40 s away

    // The level ends after more play; the player leaves while the next one loads.
    now_ = kNow + 5000;
    beforeLevelUnload_.OnNext(Unit{});
    AwayBetween(kNow + 5010, kNow + 5100);
    now_ = kNow + 5120;
    service_->OnLevelLoaded();

    // A level that ends without a trip to the background: only the loading counts.
    now_ = kNow + 6000;
    beforeLevelUnload_.OnNext(Unit{});
    now_ = kNow + 6005;
    service_->OnLevelLoaded();

    const std::vector<DowntimeEvent> expected{
        {1060, kNow - 1000}, {40, kNow + 3660}, {110, kNow + 5010}, {5, kNow + 6000}};
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(persistent_.ReadOnly().LastVisitTimeUtc(), kNow - 1000) << "the service moved the stamp";
}

// A saved stamp further ahead of the clock than a clock may be off was written by a clock set far
// forward: it is brought back to now with a warning, the gap credits nothing, and the returns after
// it count as usual. A stamp no further ahead than that stays as it is and gives no time away.
TEST_F(DowntimeServiceTest, StampsFarAheadOfTheClockAreBroughtBackToNow) {
    constexpr std::int64_t kBound = common::DefaultMaxClockSkewSeconds;
    struct Case {
        const char* name;
        std::int64_t visitAhead;
        std::int64_t freeTobrinAhead;
        bool visitBack;
        bool freeTobrinBack;
    };
    const Case cases[] = {
        {"both a year ahead", 365 * kDay, 365 * kDay, true, true},
        {"the visit just past the bound", kBound + 1, -kDay, true, false},
        {"the visit at the bound", kBound, kBound, false, false},
        {"only the free tobrin far ahead", -600, 10 * 365 * kDay, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        log_.Clear();
        now_ = kNow;
        SetStamp(kNow + c.visitAhead);
        persistent_.ReadWrite().LastFreeWorkerSpawnUtc = kNow + c.freeTobrinAhead;
        NewScene();

        service_->OnLevelLoaded();

        ASSERT_EQ(events_.size(), 1u);
        const DowntimeEvent measured =
            c.visitBack ? DowntimeEvent{0, kNow}
                        : DowntimeEvent{std::max<std::int64_t>(-c.visitAhead, 0), kNow + c.visitAhead};
        EXPECT_EQ(events_[0], measured);
        EXPECT_EQ(persistent_.ReadOnly().LastVisitTimeUtc(), c.visitBack ? kNow : kNow + c.visitAhead);
        EXPECT_EQ(persistent_.ReadOnly().LastFreeWorkerSpawnUtc(),
                  c.freeTobrinBack ? kNow : kNow + c.freeTobrinAhead);
        EXPECT_EQ(log_.Contains("brought back to now", LogLevel::Warning), c.visitBack || c.freeTobrinBack);
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        if (c.visitBack) {
            AwayBetween(kNow + 100, kNow + 700);
            ASSERT_EQ(events_.size(), 2u);
            EXPECT_EQ(events_[1], (DowntimeEvent{600, kNow + 100}));
        }
    }

    // The clock of a running scene found far behind what the scene accounted for counts from now.
    events_.clear();
    log_.Clear();
    now_ = kNow - 365 * kDay;
    Resume();
    AwayBetween(now_ + 100, now_ + 700);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0], (DowntimeEvent{0, kNow - 365 * kDay}));
    EXPECT_EQ(events_[1], (DowntimeEvent{600, kNow - 365 * kDay + 100}));
    EXPECT_TRUE(log_.Contains("behind the time this scene accounted for", LogLevel::Warning));
}

// A limit of the parameters that is not positive is a broken config: said once, and the default
// limit is used.
TEST_F(DowntimeServiceTest, ALimitThatIsNotPositiveFallsBackToTheDefault) {
    for (const std::int64_t limit : {0LL, -5LL}) {
        parameters_.MaxDowntimeSeconds = limit;
        EXPECT_EQ(service_->MaxDowntimeSeconds(), DowntimeService::DefaultMaxDowntimeSeconds);
    }
    SetStamp(kNow - 10 * DowntimeService::DefaultMaxDowntimeSeconds);
    service_->OnLevelLoaded();

    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].DowntimeSeconds, DowntimeService::DefaultMaxDowntimeSeconds);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("maxDowntimeSeconds is 0", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::meta::downtime
