/*
 * Supplies hand-driven replacements for the services that mining code depends on, so a test
 * decides the answers. Settable answers come from public fields read at call time, so a change is
 * seen by the next call. Streams are backed by public Subjects, and no class here pushes into
 * them: changing a field raises no event, so a test that needs both must set the field and push
 * the value itself.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IRewardedAdService.h"
#include "balance/IEntityDamageInfoProvider.h"
#include "balance/IEntityHealthInfoProvider.h"
#include "field/IMiningGameData.h"
#include "field/IMiningViewProvider.h"
#include "field/ZonesService.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field::testing {

// Damage per second of a tobrin of the asked level: `Damage` whatever the level.
class FakeDamage final : public balance::IEntityDamageInfoProvider {
public:
    // Null worker facts succeed too, since none of the input arguments is looked at.
    bool TryGetDamage(common::EntityType, std::int32_t, const balance::IWorkerFacts*,
                      float& damage) const override {
        damage = Damage;
        return true;
    }
    float Damage = 5.0f;
};

// Health `Health` for every fill entity, unless one is given its own (0 stands for unknown).
class FakeHealth final : public balance::IEntityHealthInfoProvider {
public:
    // The health is written even when the answer is false. An entity listed in PerEntity with 0
    // gets a health of 0 and false, while an unlisted one gets the default 10 and true.
    bool TryGetHealth(const balance::IFilledEntityFacts* entity, float& health) const override {
        const auto found = PerEntity.find(entity);
        health = found != PerEntity.end() ? found->second : Health;
        return health > 0.0f;
    }
    float Health = 10.0f;
    // Keyed by address and without ownership. An entry left behind after its entity is gone would
    // apply to a new entity at the same address.
    std::map<const balance::IFilledEntityFacts*, float> PerEntity;
};

// Puts each view exactly where its entity stands in the world and records turns instead of
// animating them. HasViews switches lookups and turns together.
class FakeViews final : public IMiningViewProvider {
public:
    bool TryGetViewPosition(const Entity& entity, platform::engine::Vector3& position) const override {
        if (!HasViews) {
            // The position keeps the caller's old value here, so the return value has to be
            // checked before it is used.
            return false;
        }
        position = entity.WorldPosition();
        return true;
    }
    bool PlayRotateAnimation(const Worker&, const platform::engine::Vector3& direction) override {
        // Recorded before the result is decided, so a refused turn also adds an entry.
        Turns.push_back(direction);
        return HasViews;
    }
    // Counts calls, not workers: stopping the same worker twice gives 2.
    void StopRotation(const Worker&) override { ++Stops; }

    bool HasViews = true;
    std::vector<platform::engine::Vector3> Turns;
    int Stops = 0;
};

class FakeGameData final : public IMiningGameData {
public:
    float WorkerDamageModifier() const override { return Modifier; }
    std::optional<std::string> WizardCardId() const override { return WizardCard; }
    std::int64_t LastVisitTimeUtc() const override { return LastVisit; }
    platform::reactive::Observable<platform::reactive::Unit> BonusLevelChangedStream() const override {
        return BonusChanged;
    }

    float Modifier = 2.0f;
    // Reset this to an empty optional to test the case where there is no card id.
    std::optional<std::string> WizardCard = "wizard";
    std::int64_t LastVisit = 0;
    platform::reactive::Subject<platform::reactive::Unit> BonusChanged;
};

class FakeDowntime final : public meta::downtime::DowntimeService {
public:
    // The test picks the moment and the content of the event, while delivery stays the base
    // class's own code.
    void Raise(const meta::downtime::DowntimeEvent& event) { RaiseDowntime(event); }
};

class FakeUpgrades final : public meta::cards::UpgradeCardService {
public:
    platform::reactive::Observable<std::string> UpgradedCardsStream() const override { return Stream; }
    platform::reactive::Subject<std::string> Stream;
};

// One object answers for both ad interfaces, so a test sets the ad state and the doubled time in
// one place.
class FakeAds final : public ads::IRewardedAdService, public ads::IAdsDoubleIncomeService {
public:
    void Initialize() override {}
    void Dispose() override {}
    platform::reactive::Observable<bool> IsRewardedAdLoadedStream() const override { return Loaded; }
    platform::reactive::Observable<ads::AdsState> AdState() const override { return State; }
    std::string AdInfo() const override { return {}; }
    bool IsAdRunning() const override { return AdRunning; }
    platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed() const override {
        return Before;
    }
    // Completes with false and touches nothing else: AdRunning stays as it was and Before gets no
    // value.
    platform::task::Task<bool> ShowRewardedVideo(ads::AdsData /*data*/) override { co_return false; }
    // Gives the smaller of the two values. With a DoubledWindow of 60, 40 seconds give 40 and 100
    // seconds give 60; with the default of 0, a positive time gives 0.
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t seconds) const override {
        return seconds < DoubledWindow ? seconds : DoubledWindow;
    }
    bool AdRunning = false;
    std::int64_t DoubledWindow = 0;
    platform::reactive::Subject<bool> Loaded;
    platform::reactive::Subject<ads::AdsState> State;
    platform::reactive::Subject<platform::reactive::Unit> Before;
};

class FakeZones final : public ZonesService {
public:
    std::int32_t Index() const override { return TopIndex; }
    float ShaftBonus() const override { return 0.0f; }
    platform::numeric::BigInteger BuyWorkerDiscount() const override {
        return platform::numeric::BigInteger(1);
    }
    std::int32_t FreeWorkerTimeBonus() const override { return 0; }
    std::int32_t WorkerLimitBonus() const override { return 0; }
    float MysteryBarrelGoldBonus() const override { return 0.0f; }
    float RockGoldBonus() const override { return 0.0f; }
    float ShaftSpeedBonus() const override { return 0.0f; }
    float CriticalHitChanceBonus() const override { return 0.0f; }
    float CriticalHitDamageBonus() const override { return 0.0f; }
    // Zone of a row: rows below 10 are zone 0, every further 10 rows one zone more.
    std::int32_t GetEntityZoneIndex(const Entity& entity) const override {
        // Integer division drops the remainder: row 9 gives 0, row 10 gives 1 and row 25 gives 2.
        // TopIndex is no upper limit here, so row 40 gives 4 although the default top is 3.
        return entity.GridPosition().y / 10;
    }
    platform::reactive::Observable<ZoneData> TopmostZone() const override { return Topmost; }
    platform::reactive::Observable<ZoneData> ZoneUnlocked() const override { return Unlocked; }

    std::int32_t TopIndex = 3;
    platform::reactive::Subject<ZoneData> Topmost;
    platform::reactive::Subject<ZoneData> Unlocked;
};

}  // namespace tobrins::field::testing
