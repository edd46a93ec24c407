#include "meta/downtime/DowntimeService.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
// the next return still counts only the time since the last one. Each event carries the stamp it
// was measured from, whatever a subscriber does to the record.
TEST_F(DowntimeServiceTest, AnAbsenceIsCreditedOnceWhetherOrNotTheStampMoved) {
    SetStamp(kNow - 600);
    auto stamping = service_->DowntimeStream().Subscribe([this](const DowntimeEvent&) { SetStamp(now_); });
    service_->OnLevelLoaded();
    stamping.Dispose();
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0], (DowntimeEvent{600, kNow - 600}));

    // Saving stays held off from here: the stamp is no longer moved.
    now_ = kNow + 300;
    Resume();
    now_ = kNow + 305;
    Resume();
    // A clock that went back credits nothing and takes nothing back.
    now_ = kNow + 200;
    Resume();
    now_ = kNow + 320;
    Resume();
    // A stamp later than what was credited counts from there.
    SetStamp(kNow + 400);
    now_ = kNow + 410;
    Resume();

    const std::vector<DowntimeEvent> expected{{600, kNow - 600}, {300, kNow},      {5, kNow + 300},
                                              {0, kNow + 305},   {15, kNow + 305}, {10, kNow + 400}};
    EXPECT_EQ(events_, expected);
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
