/*
 * Wires a payment to records and fakes so that a test can pay a reward and then see both what was
 * stored and which service was asked. A config goes through Pay into the payment, which calls back
 * into the services built by PaymentServices; those write to global and mode or note the call in
 * the fixture. Tests steer the outcome by changing state such as drawable or freeCells before
 * paying, as the callbacks read it at call time. The issued counter shows whether the payment ran
 * its completion callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "analytics/MiniGameEvents.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "config/ContentConfig.h"
#include "events/EventsService.h"
#include "meta/RewardsTestSupport.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/IRewardChests.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardPayment.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/FrameLoopFixture.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

// The reward payment over real records of both kinds, with recording stand-ins for the services
// it calls: for the payment's tests and for the reward popups', which pay through it.
namespace tobrins::meta::rewards::test_support {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Formulas that are plain numbers; anything else fails as a broken formula does.
class NumberFormulas final : public balance::IUniversalRewardFormulaInfo {
public:
    // Parsing happens when the returned function is called, so bad text throws at evaluation and
    // not here. The lambda keeps its own copy of the text and can outlive the argument.
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        return [formula] { return BigInteger::Parse(formula); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string& formula) const override {
        return [formula] { return BigInteger::Parse(formula).ToInt32(); };
    }
};

// Keeps granting apart from showing: a grant is recorded as soon as GrantChests is called, while
// an opening counts once its deferred task runs.
class RecordingChests final : public meta::rewards::IRewardChests {
public:
    struct Grant {
        std::string id;
        ::tobrins::common::ChestSource source;
        std::optional<config::ChestRewards> rewards;
        std::int32_t count;
    };
    platform::task::Task<> GrantChests(const std::string& id, ::tobrins::common::ChestSource source,
                                       const std::optional<config::ChestRewards>& rewards,
                                       std::int32_t count) override {
        grants.push_back({id, source, rewards, count});
        // The lambda runs later and uses this, so the recorder must outlive the task. If three
        // chests are granted before the first task runs, the first entry in grantsWhenShown is 3.
        return platform::task::Task<>::Deferred([this] {
            ++shown;
            grantsWhenShown.push_back(grants.size());
            return platform::task::Task<>::FromResult();
        });
    }
    std::vector<Grant> grants;
    int shown = 0;
    // How many chest rewards had been granted when each opening was shown.
    std::vector<std::size_t> grantsWhenShown;
};

class RecordingNoAds final : public ads::INoAdsService {
public:
    void DisableAdsPermanent() override { ++permanent; }
    void DisableAdsTemporary(std::int64_t seconds) override { temporary.push_back(seconds); }
    int permanent = 0;
    std::vector<std::int64_t> temporary;
};

class RecordingDailyRewards final : public meta::dailyrewards::DailyRewardsService {
public:
    // Flattens a call into one string to compare: id "week" from source "test" with a view becomes
    // "week/test/view".
    void ActivateDailyReward(const std::string& id, const std::string& source, bool withView) override {
        started.push_back(id + "/" + source + (withView ? "/view" : ""));
    }
    std::vector<std::string> started;
};

// Tests count on the fixed values here: Epic is the rarity a random card is drawn with,
// CriticalHitChance the item a plain scroll pays, and Vikings the region that has a ticket.
inline UniversalRewardConfig Reward(UniversalRewardType type, std::string value = "5", std::string id = "",
                                    float multiplier = 1.0F, std::string level = "") {
    return UniversalRewardConfig(type, std::move(value), "test", std::move(id),
                                 ::tobrins::common::RarityType::Epic,
                                 ::tobrins::common::RareItemType::CriticalHitChance, std::move(level),
                                 multiplier, ::tobrins::common::AdventureVisualTypes::Vikings);
}

class RewardPaymentFixture : public userdata::test_support::SaverFixture {
protected:
    RewardPaymentFixture() {
        log_.Clear();
        // The entry starts at 0, so a test can look the potion up with at() and read the stored
        // count directly.
        mode.Shop().ReadWrite().FreeTimeAccelerationAmount.insert_or_assign("potion_small", 0);
        subscriptions.Add(timeAcceleration.AccelerationStream().Subscribe(
            [this](std::int64_t seconds) { accelerated.push_back(seconds); }));
        payment = std::make_unique<RewardPayment>(PaymentServices());
    }

    // Hands out raw pointers to members and lambdas that capture this, so the result must not
    // outlive the fixture.
    RewardPayment::Services PaymentServices() {
        RewardPayment::Services services;
        services.Chests = &chests;
        // Parses and evaluates in one go, so a broken formula throws straight out of this
        // callback.
        services.EvaluateFormula = [this](const std::string& formula) {
            return formulas.ParseResourceValueFormula(formula)();
        };
        services.Giver = &giver;
        services.NoAds = &noAds;
        services.Crystals = &global;
        services.Keys = &global;
        services.StoreTimePotions = [this](const std::string& id, std::int32_t count) {
            freeTime.AddFreeAcceleration(id, count);
        };
        // The rarity is noted even when no card is handed out; an empty drawable stands for a draw
        // that finds nothing.
        services.DrawRandomCard = [this](::tobrins::common::RarityType rarity) -> std::optional<std::string> {
            drawnRarities.push_back(rarity);
            return drawable;
        };
        // A fixed split with a known sum: 10 scrolls become 6 and 4. Amounts below 4 would make
        // the first share negative.
        services.SplitScrolls = [](const BigInteger& scrolls) {
            return std::vector<std::pair<::tobrins::common::RareItemType, BigInteger>>{
                {::tobrins::common::RareItemType::ObstacleReward, scrolls - 4},
                {::tobrins::common::RareItemType::WorkerLimit, BigInteger(4)}};
        };
        services.EventLevel = [this] { return events.EventLevel(); };
        // Each barrel uses up one cell, and false tells the payment that none is left.
        services.SpawnLeveledBarrel = [this](bool dynamite, std::int32_t level) {
            if (freeCells == 0) {
                return false;
            }
            --freeCells;
            spawned.push_back({dynamite, level});
            return true;
        };
        services.Cards = [this] { return &mode.CardContainer(); };
        services.TimeAcceleration = &timeAcceleration;
        services.DailyRewards = &dailyRewards;
        // Regions other than Vikings get no ticket, which is how a test reaches the refused pass.
        services.AdventureRegionTicket =
            [](::tobrins::common::AdventureVisualTypes region) -> std::optional<std::string> {
            if (region != ::tobrins::common::AdventureVisualTypes::Vikings) {
                return std::nullopt;
            }
            return "ticket.vikings";
        };
        return services;
    }

    // Passes no prepared chest contents and counts completions in issued; tests that need prepared
    // contents or deferred placement call payment directly.
    std::optional<RewardPayout> Pay(const UniversalRewardConfig& config, bool useTimePotionNow = false) {
        return payment->Pay(config, useTimePotionNow, std::nullopt, [this] { ++issued; });
    }

    // A barrel the payment put on the field: whether it holds a dynamite, and its level.
    struct Barrel {
        bool dynamite;
        std::int32_t level;
        // Lets whole vectors of barrels be compared in one assertion.
        bool operator==(const Barrel&) const = default;
    };

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                        global,    mode, global, global, miniGames};
    NumberFormulas formulas;
    RecordingChests chests;
    RecordingNoAds noAds;
    RecordingDailyRewards dailyRewards;
    events::EventsService events;
    meta::downtime::TimeAccelerationService timeAcceleration;
    // Works on the shop record of mode, so tests read the stored potion count back from there.
    balance::FreeTimeAccelerationInfo freeTime{mode.Shop(), configs.Shop};
    std::optional<std::string> drawable = "pick";
    std::vector<::tobrins::common::RarityType> drawnRarities;
    int freeCells = 10;
    std::vector<Barrel> spawned;
    std::vector<std::int64_t> accelerated;
    platform::reactive::CompositeDisposable subscriptions;
    // Declared after the records and fakes its services point at, so it is destroyed before them.
    std::unique_ptr<RewardPayment> payment;
    int issued = 0;
};

}  // namespace tobrins::meta::rewards::test_support
