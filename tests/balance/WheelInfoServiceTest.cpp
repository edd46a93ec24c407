/*
 * Drives WheelInfoService through spins, refills and payouts against a hand-set device clock, a
 * fixed UTC+2 zone and a seeded random source. The fixture owns the collaborators, and Wheel()
 * builds the service on first use, so a test can edit config and saved data before the service
 * sees them. Time passes by setting the clock and running one frame, whose tick lets the service
 * refill spins. Results are read back from the saved wheel data, the recording giver, the barrels
 * on the field, the log and the two streams the fixture subscribes to.
 */
#include "balance/WheelInfoService.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/WheelData.h"
#include "common/Int2.h"
#include "common/SecondTickerService.h"
#include "field/Barrel.h"
#include "field/BarrelSpawner.h"
#include "field/Cannon.h"
#include "field/Field.h"
#include "field/IBarrelArrivalView.h"
#include "field/SpawnPositionProvider.h"
#include "field/Worker.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/device/RandomSource.h"
#include "platform/log/LogLevel.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::balance {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Formulas are plain numbers here.
class NumberFormulas final : public IUniversalRewardFormulaInfo {
public:
    // The text is parsed here and not in the returned delegate, so a text that is no number throws
    // std::invalid_argument out of this call. The test with an uncomputable formula relies on
    // that.
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        const std::int64_t value = std::stoll(formula);
        return [value] { return BigInteger(value); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        const std::int32_t value = std::stoi(formula);
        return [value] { return value; };
    }
};

// Keeps gem payments for the tests to inspect. Elixir is dropped, so an elixir payout would leave
// no trace here.
class RecordingGiver final : public meta::rewards::ResourceGiver {
public:
    void GiveElixir(const userdata::ResourceGiverData&) override {}
    void GiveHard(const userdata::ResourceGiverData& data) override { gems.push_back(data); }
    std::vector<userdata::ResourceGiverData> gems;
};

// The rotation finishes without waiting for a frame, so a won worker's barrel is already on the
// field when Reward returns. The payout test counts barrels without running frames.
class InstantArrivalView final : public field::IBarrelArrivalView {
public:
    void SetBarrelVisible(const field::Entity&, bool) override {}
    bool HasAirship(const field::Cannon&) const override { return false; }
    platform::task::Task<> RotateAirshipTo(const field::Cannon&, const field::Entity&,
                                           platform::task::CancellationToken) override {
        co_return;
    }
    void ShootBarrel(const field::Cannon&, const field::Entity&) override {}
    bool IsOnlyNotClosableWindowsOpened() const override { return true; }
};

// Index is the number Reward returns and need not be the slot's position in the list. Value is
// formula text that goes through the formula parser, not a ready amount.
config::WheelSlot Slot(std::int32_t index, config::UniversalRewardType type, std::string value,
                       float weight) {
    config::WheelSlot slot;
    slot.Index = index;
    slot.Type = type;
    slot.Value = std::move(value);
    slot.Weight = weight;
    return slot;
}

// The device clock starts at Start, 2026-01-01 00:00 UTC; the local zone is UTC+2. A stock of 3 ad
// spins refilled every 1800 seconds, the free spin at 01:00 local time.
class WheelInfoServiceTest : public userdata::test_support::SaverFixture {
protected:
    // In the UTC+2 zone this instant is 02:00 local time, one hour past that day's free-spin
    // refill.
    static constexpr std::int64_t Start = 1'767'225'600;

    // The clock, zone and random source are process-wide pointers to members of this fixture. They
    // are set before the ticker starts and before the wheel is built.
    WheelInfoServiceTest() {
        platform::time::WallClock::SetCurrent(&clock_);
        platform::time::TimeZone::SetCurrent(&zone_);
        platform::device::RandomSource::SetCurrent(&random_);
        config::WheelConfig& wheel = configs_.Wheel;
        // Counted in seconds from local midnight: 3600 is 01:00.
        wheel.DayStartTime = 3600;
        wheel.MaxAdsLaunchCount = 3;
        wheel.AdsRefillTime = 1800;
        wheel.UnlockLevel = 2;
        // With a single slot the draw has one possible outcome, so tests that don't care about
        // chance can expect index 10.
        wheel.Slots = {Slot(10, config::UniversalRewardType::Gem, "5", 1)};
        // Worker slots arrive in barrels shot from a cannon, so one stands on the field.
        auto cannon = std::make_shared<field::Cannon>();
        cannon->SetGridPosition({5, 0});
        cannon->SetCells({common::Int2{5, 0}});
        EXPECT_TRUE(field_.AddToField(cannon));
        secondTicker_.Initialize();
    }
    // The wheel goes first because it was handed the ticker and the barrel spawner. The
    // process-wide pointers are cleared last: they point at members about to be destroyed and
    // would dangle into the next test.
    ~WheelInfoServiceTest() override {
        if (wheel_ != nullptr) {
            wheel_->Dispose();
        }
        secondTicker_.Dispose();
        barrels_.Dispose();
        platform::device::RandomSource::SetCurrent(nullptr);
        platform::time::TimeZone::SetCurrent(nullptr);
        platform::time::WallClock::SetCurrent(nullptr);
    }

    // Later calls return the same service. Edits to config or saved data after the first call are
    // still seen, since the service works on the fixture's own containers, but they miss the
    // refill done while it is built.
    WheelInfoService& Wheel() {
        if (wheel_ == nullptr) {
            wheel_ = std::make_unique<WheelInfoService>(userData_.Persistent(), userData_.Wheel(),
                                                        configs_.Wheel, secondTicker_, timeAcceleration_,
                                                        barrels_, formulas_, giver_);
            // Both subscriptions are made before Initialize, so whatever it publishes is counted
            // too.
            subscriptions_.Add(wheel_->Rewarded().Subscribe(
                [this](const WheelInfoService::RewardedSpin& spin) { rewarded_.push_back(spin); }));
            subscriptions_.Add(wheel_->SlotDataUpdatedStream().Subscribe(
                [this](platform::reactive::Unit) { ++slotDataUpdates_; }));
            wheel_->Initialize();
        }
        return *wheel_;
    }
    balance::WheelData& Data() { return userData_.Wheel().ReadWrite(); }
    const balance::WheelData& Saved() { return userData_.Wheel().ReadOnly(); }

    // Sets the device clock and lets the game's second ticker tick once.
    void PassSecondAt(std::int64_t unixSeconds) {
        // The clock moves before the frame, so the tick reads the new time. However far the clock
        // jumps, the frame lasts one second, and the service has to catch up on the whole gap at
        // once.
        clock_.Set(platform::time::WallClock::FromUnixSeconds(unixSeconds));
        RunFrame(1.0);
    }
    // Unix seconds of a local time of day on the local day of Start (UTC+2).
    static std::int64_t LocalOnFirstDay(seconds timeOfDay) { return Start - 2 * 3600 + timeOfDay.count(); }

    // Members are constructed in this order and destroyed in reverse, so what the later ones refer
    // to is declared first.
    platform::time::ManualWallClock clock_{platform::time::WallClock::FromUnixSeconds(Start)};
    platform::time::FixedOffsetTimeZone zone_{hours(2)};
    platform::device::RandomSource random_{12345};
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer userData_{configs_, saver_, global_, globalConfigs_};
    common::SecondTickerService secondTicker_;
    meta::downtime::TimeAccelerationService timeAcceleration_;
    field::Field field_;
    InstantArrivalView view_;
    field::SpawnPositionProvider spawnPositions_{field_};
    field::BarrelSpawner barrels_{field_, view_, spawnPositions_, [] { return false; }};
    NumberFormulas formulas_;
    RecordingGiver giver_;
    // Null until Wheel() is first called.
    std::unique_ptr<WheelInfoService> wheel_;
    platform::reactive::CompositeDisposable subscriptions_;
    // One entry per spin that went through: the source the caller asked for and the slot drawn.
    std::vector<WheelInfoService::RewardedSpin> rewarded_;
    int slotDataUpdates_ = 0;
};

// The weights 1, 3, 0 and 6 add up to 10, giving shares of 0.1, 0.3, 0 and 0.6.
TEST_F(WheelInfoServiceTest, SeededDrawsFollowTheWeights) {
    configs_.Wheel.Slots = {
        Slot(0, config::UniversalRewardType::Gem, "1", 1), Slot(1, config::UniversalRewardType::Gem, "1", 3),
        Slot(2, config::UniversalRewardType::Gem, "1", 0), Slot(3, config::UniversalRewardType::Gem, "1", 6)};
    WheelInfoService& wheel = Wheel();
    constexpr int Spins = 20000;
    // Reseeded after the wheel is built, so both runs start from the same generator state whatever
    // was drawn before.
    random_.SetSeed(12345);
    const auto spinAll = [&] {
        std::vector<std::int32_t> indexes;
        for (int i = 0; i < Spins; ++i) {
            // The counts are reset for each spin, or the stock would run out. No free spin is left
            // in hand, so the ad spin is the one spent.
            Data().FreeCount = 0;
            Data().AdsCount = 1;
            indexes.push_back(wheel.Reward(WheelSpinSource::Ads));
        }
        return indexes;
    };
    const std::vector<std::int32_t> first = spinAll();

    std::map<std::int32_t, int> counts;
    for (std::int32_t index : first) {
        ++counts[index];
    }
    // A slot of zero weight must not come up at all; a missing key reads as 0 here.
    EXPECT_EQ(counts[2], 0);
    for (auto [index, share] : {std::pair{0, 0.1}, std::pair{1, 0.3}, std::pair{3, 0.6}}) {
        // The tolerance of 0.015 is 300 of 20000 spins, more than four standard deviations for the
        // largest share, so a fair draw fits easily.
        EXPECT_NEAR(static_cast<double>(counts[index]) / Spins, share, 0.015) << "slot " << index;
    }
    // The same seed draws the same slots.
    random_.SetSeed(12345);
    EXPECT_EQ(spinAll(), first);
}

// The weights add up to 0 and leave nothing to draw by. The first slot in the list is taken: index
// 7 paying 4, not index 8 paying 9.
TEST_F(WheelInfoServiceTest, WithoutAnyWeightTheFirstSlotIsPaid) {
    configs_.Wheel.Slots = {Slot(7, config::UniversalRewardType::Gem, "4", 0),
                            Slot(8, config::UniversalRewardType::Gem, "9", 0)};
    EXPECT_EQ(Wheel().Reward(WheelSpinSource::Free), 7);
    ASSERT_EQ(giver_.gems.size(), 1u);
    EXPECT_EQ(giver_.gems[0].Amount, BigInteger(4));
}

// 4000 seconds hold two whole intervals of 1800, with 400 left over. The stamp moves on by 3600 to
// Start - 400 and not to the present, so the leftover counts towards the next spin, due in 1800 -
// 400 = 1400 seconds.
TEST_F(WheelInfoServiceTest, AdSpinsRefillByWholeIntervalsUpToTheStock) {
    Data().AdsCount = 0;
    Data().LastAdsRefillUtc = Start - 4000;
    WheelInfoService& wheel = Wheel();
    EXPECT_EQ(wheel.AdsCount(), 2);
    EXPECT_EQ(Saved().LastAdsRefillUtc, Start - 400);
    EXPECT_EQ(wheel.RefillTime(), seconds(1400));
    EXPECT_EQ(wheel.NextAdsRefillTimeUtc().time_since_epoch(), seconds(Start + 1400));

    PassSecondAt(Start + 1399);
    EXPECT_EQ(wheel.AdsCount(), 2);
    // Still zero, so the two spins added while the wheel was being built were not announced to
    // this subscriber.
    EXPECT_EQ(slotDataUpdates_, 0);

    // An ad spin is due at the exact second its interval ends. The free spin differs: it needs the
    // time to have passed.
    PassSecondAt(Start + 1400);
    EXPECT_EQ(wheel.AdsCount(), 3);
    EXPECT_EQ(slotDataUpdates_, 1);
    // The stamp is now Start + 1400, a full interval before the next refill.
    EXPECT_EQ(wheel.RefillTime(), seconds(1800));

    // A full stock stays full however long the player is away.
    PassSecondAt(Start + 100 * 1800);
    EXPECT_EQ(wheel.AdsCount(), 3);
    EXPECT_EQ(slotDataUpdates_, 1);
    // The stamp stands still while the stock is full, so the next refill lies in the past. From
    // Start + 1400 it would be Start + 3200, far behind a clock at Start + 180000. Anything that
    // shows this time must cope with a negative value.
    EXPECT_LT(wheel.RefillTime(), seconds(0));
}

// A full stock leaves its stamp behind, here by 10000 seconds or five whole intervals. If spending
// kept that stamp, the spent spin would come straight back, so the stamp is set to the moment of
// the spin.
TEST_F(WheelInfoServiceTest, SpendingFromAFullStockRestartsTheRefillClock) {
    Data().FreeCount = 0;
    // Start is past 01:00 local time, so no free spin falls due during the test and gets spent in
    // place of an ad spin.
    Data().LastFreeRefillLocal = Start;
    Data().AdsCount = 3;
    Data().LastAdsRefillUtc = Start - 10'000;
    WheelInfoService& wheel = Wheel();

    clock_.Set(platform::time::WallClock::FromUnixSeconds(Start + 50));
    wheel.Reward(WheelSpinSource::Ads);
    EXPECT_EQ(wheel.AdsCount(), 2);
    EXPECT_EQ(Saved().LastAdsRefillUtc, Start + 50);

    // From a partial stock the schedule goes on.
    clock_.Set(platform::time::WallClock::FromUnixSeconds(Start + 60));
    wheel.Reward(WheelSpinSource::Ads);
    EXPECT_EQ(wheel.AdsCount(), 1);
    EXPECT_EQ(Saved().LastAdsRefillUtc, Start + 50);

    // One interval after the first spin. Had the second spin, at Start + 60, moved the stamp as
    // well, the count would still be 1 here.
    PassSecondAt(Start + 50 + 1800);
    EXPECT_EQ(wheel.AdsCount(), 2);
}

TEST_F(WheelInfoServiceTest, TheFreeSpinRefillsAtTheLocalDayStart) {
    struct Case {
        seconds lastRefillLocal;  // time of day, local
        seconds nextRefillLocal;  // from the local midnight of that day
    };
    // A refill at 00:30 is followed by one at 01:00 the same day. A refill at exactly 01:00
    // already counts for that day, so the next is at 25 hours, 01:00 tomorrow, as it is after one
    // at 05:00.
    const std::vector<Case> cases = {
        {minutes(30), hours(1)},
        {hours(1), hours(25)},
        {hours(5), hours(25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastRefillLocal.count());
        Data().LastFreeRefillLocal = LocalOnFirstDay(c.lastRefillLocal);
        Data().FreeCount = 0;
        clock_.Set(platform::time::WallClock::FromUnixSeconds(LocalOnFirstDay(c.lastRefillLocal)));
        // Built only once the first case's data and clock are in place. Later cases reuse it and
        // set the clock back, with no tick run until their own data is written.
        if (wheel_ == nullptr) {
            Wheel();
        }
        // The refill time is a local calendar time, so it is compared with local midnight and not
        // with a UTC instant.
        const auto localMidnight = std::chrono::local_days(std::chrono::year(2026) / 1 / 1);
        EXPECT_EQ(wheel_->NextFreeRefillTimeLocal(), localMidnight + c.nextRefillLocal);

        PassSecondAt(LocalOnFirstDay(c.nextRefillLocal));
        EXPECT_EQ(wheel_->FreeCount(), 0);  // due only once the refill time has passed
        PassSecondAt(LocalOnFirstDay(c.nextRefillLocal) + 1);
        EXPECT_EQ(wheel_->FreeCount(), 1);
        // Stamped with the moment of the tick, not the due time, unlike the ad stamp, which moves
        // by whole intervals.
        EXPECT_EQ(Saved().LastFreeRefillLocal, LocalOnFirstDay(c.nextRefillLocal) + 1);
    }
}

// Hour 30 is 06:00 the next day, past the refill at 01:00. A tick leaves the stamp alone while a
// free spin is in hand; RefreshWheelState moves it to the present, though the count stays 1.
TEST_F(WheelInfoServiceTest, AnUnusedFreeSpinIsRestampedOnlyByAnExplicitRefresh) {
    Data().FreeCount = 1;
    Data().LastFreeRefillLocal = LocalOnFirstDay(hours(2));
    // A full ad stock keeps ad refills from adding to the update count checked below.
    Data().AdsCount = 3;
    clock_.Set(platform::time::WallClock::FromUnixSeconds(LocalOnFirstDay(hours(3))));
    WheelInfoService& wheel = Wheel();

    PassSecondAt(LocalOnFirstDay(hours(30)));
    EXPECT_EQ(wheel.FreeCount(), 1);
    EXPECT_EQ(Saved().LastFreeRefillLocal, LocalOnFirstDay(hours(2)));
    EXPECT_EQ(slotDataUpdates_, 0);

    wheel.RefreshWheelState();
    EXPECT_EQ(wheel.FreeCount(), 1);
    EXPECT_EQ(Saved().LastFreeRefillLocal, LocalOnFirstDay(hours(30)));
}

TEST_F(WheelInfoServiceTest, TheFreeSpinIsSpentFirstWhateverTheSource) {
    Data().FreeCount = 1;
    Data().AdsCount = 2;
    // Both stamps are fresh, so building the wheel adds no spins to the counts set above.
    Data().LastFreeRefillLocal = Start;
    Data().LastAdsRefillUtc = Start;
    WheelInfoService& wheel = Wheel();

    EXPECT_EQ(wheel.Reward(WheelSpinSource::Ads), 10);
    EXPECT_EQ(wheel.FreeCount(), 0);
    EXPECT_EQ(wheel.AdsCount(), 2);
    wheel.Reward(WheelSpinSource::Ads);
    EXPECT_EQ(wheel.AdsCount(), 1);
    ASSERT_EQ(rewarded_.size(), 2u);
    // The event carries the source the caller named, even though the free spin was the one used.
    EXPECT_EQ(rewarded_[0].first, WheelSpinSource::Ads);
    EXPECT_EQ(rewarded_[0].second, configs_.Wheel.Slots[0]);
}

TEST_F(WheelInfoServiceTest, ASpinWithoutSpinsOrSlotsThrowsAndChangesNothing) {
    Data().FreeCount = 0;
    Data().AdsCount = 0;
    Data().LastFreeRefillLocal = Start;
    Data().LastAdsRefillUtc = Start;
    WheelInfoService& wheel = Wheel();
    // Caught by hand instead of with EXPECT_THROW so that the message can be checked too.
    try {
        wheel.Reward(WheelSpinSource::Ads);
        FAIL() << "no spin was left";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "You have 0 ads spins");
    }
    EXPECT_EQ(wheel.AdsCount(), 0);
    EXPECT_TRUE(rewarded_.empty());

    Data().FreeCount = 1;
    // The slots are emptied after the wheel is built, and the service notices. The free spin
    // survives, so a slot must be found before a spin is taken.
    configs_.Wheel.Slots = {};
    EXPECT_THROW(wheel.Reward(WheelSpinSource::Free), std::runtime_error);
    EXPECT_EQ(wheel.FreeCount(), 1);
    EXPECT_TRUE(rewarded_.empty());
}

TEST_F(WheelInfoServiceTest, EachKindOfSlotIsPaidItsOwnWay) {
    configs_.Wheel.Slots = {Slot(0, config::UniversalRewardType::Gem, "25", 1),
                            Slot(1, config::UniversalRewardType::TimePotion, "30", 1),
                            Slot(2, config::UniversalRewardType::Worker, "3", 1),
                            Slot(3, config::UniversalRewardType::Coin, "200", 1)};
    WheelInfoService& wheel = Wheel();
    std::vector<std::int64_t> accelerations;
    auto subscription = timeAcceleration_.AccelerationStream().Subscribe(
        [&accelerations](std::int64_t value) { accelerations.push_back(value); });

    std::map<std::int32_t, int> paid;
    // Four equal weights leave some slot undrawn after 40 spins about once in 25000 seeds. The
    // seed is fixed, so the outcome repeats from run to run.
    for (int spin = 0; spin < 40 && paid.size() < 4; ++spin) {
        Data().FreeCount = 1;
        ++paid[wheel.Reward(WheelSpinSource::Free)];
    }
    ASSERT_EQ(paid.size(), 4u);

    ASSERT_EQ(giver_.gems.size(), static_cast<std::size_t>(paid[0]));
    EXPECT_EQ(giver_.gems[0].Amount, BigInteger(25));
    EXPECT_EQ(giver_.gems[0].Source, "wheel");
    EXPECT_TRUE(giver_.gems[0].IsWithSound);
    // The potion's value is in minutes and the stream carries seconds: 30 becomes 1800, once for
    // each time that slot was drawn.
    EXPECT_EQ(accelerations, std::vector<std::int64_t>(static_cast<std::size_t>(paid[1]), 1800));
    const auto& barrels = field_.GetAll<field::Barrel>();
    ASSERT_EQ(barrels.size(), static_cast<std::size_t>(paid[2]));
    const auto worker = std::dynamic_pointer_cast<field::Worker>((*barrels.begin())->Entity());
    ASSERT_NE(worker, nullptr);
    // For a worker slot the value is the level of the worker inside the barrel.
    EXPECT_EQ(worker->Level(), 3);
    // A kind the wheel cannot pay is logged as an error, yet its spin is still reported, which is
    // why the sum below includes slot 3.
    EXPECT_TRUE(log_.Contains("Unexpected reward type Coin", LogLevel::Error));
    EXPECT_EQ(rewarded_.size(), static_cast<std::size_t>(paid[0] + paid[1] + paid[2] + paid[3]));
}

// The parser's exception stays inside Reward and ends up in the log. By then the spin is spent and
// the event is sent, unlike the case of no slots, where Reward throws and the spin is kept.
TEST_F(WheelInfoServiceTest, AFormulaThatCannotBeComputedSpendsTheSpinAndIsLogged) {
    configs_.Wheel.Slots = {Slot(0, config::UniversalRewardType::Gem, "not a number", 1)};
    Data().FreeCount = 1;
    WheelInfoService& wheel = Wheel();
    EXPECT_EQ(wheel.Reward(WheelSpinSource::Free), 0);
    EXPECT_EQ(wheel.FreeCount(), 0);
    EXPECT_EQ(rewarded_.size(), 1u);
    EXPECT_TRUE(giver_.gems.empty());
    EXPECT_TRUE(log_.Contains("could not be paid", LogLevel::Error));
}

// The level is read at each call, so a change after the wheel was built counts at once. Reaching
// the unlock level of 2 is enough.
TEST_F(WheelInfoServiceTest, TheWheelUnlocksAtTheStoredLevel) {
    WheelInfoService& wheel = Wheel();
    userData_.Persistent().ReadWrite().Level = 1;
    EXPECT_FALSE(wheel.IsUnlocked());
    userData_.Persistent().ReadWrite().Level = 2;
    EXPECT_TRUE(wheel.IsUnlocked());
    EXPECT_EQ(wheel.MaxAdsCount(), 3);

    config::WheelSlot slot;
    // The lookup goes by the slot's Index and not its position: 10 is found in a list of one.
    EXPECT_TRUE(wheel.TryGetRewardByIndex(10, slot));
    EXPECT_EQ(slot.Value, "5");
    EXPECT_FALSE(wheel.TryGetRewardByIndex(11, slot));
}

}  // namespace
}  // namespace tobrins::balance
