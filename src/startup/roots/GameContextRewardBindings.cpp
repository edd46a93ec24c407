/*
 * Assembles the object that pays rewards out and the reward system that works on top of it. The
 * payment is given a bundle of raw pointers and lambdas reaching into chests, currencies, cards,
 * scrolls, barrels and daily rewards, and the reward system then receives the finished payment
 * with its own bundle. Neither bundle owns what it points to, so the pointed-to objects must
 * outlive both. Order matters: the daily rewards and the chest adapter come before the payment,
 * and the payment before the reward system.
 */
#include "startup/roots/GameContext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/INoAdsService.h"
#include "balance/CardInfoProvider.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "events/EventsService.h"
#include "field/BarrelSpawner.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardPayment.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/rewards/ChestServiceRewardChests.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::startup {

// The reward payment of the scene and the reward popups over it.
void GameContext::BindRewards() {
    // Made first because the payment takes the address of the daily rewards service further down.
    dailyRewardsService_ = std::make_unique<meta::dailyrewards::DailyRewardsService>();
    // Wraps the chest service in the form the payment expects. The context keeps ownership and the
    // payment gets a plain pointer, so replacing this object later would leave the payment with a
    // dangling one.
    rewardChests_ = std::make_unique<ui::rewards::ChestServiceRewardChests>(ChestService());
    meta::rewards::RewardPayment::Services payment;
    payment.Chests = rewardChests_.get();
    payment.EvaluateFormula = [this](const std::string& formula) {
        // The first call parses the formula and the trailing pair of parentheses evaluates it, so
        // the caller gets a value. Nothing is cached: the same text is parsed again on each call.
        return UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    // These addresses are fixed at binding time, so the services behind them must already exist
    // and must not be replaced while the payment lives.
    payment.Giver = &ResourceGiver();
    payment.NoAds = &INoAdsService();
    // One container fills both this role and the keys role below, so crystals and keys are paid
    // into the same global user data.
    payment.Crystals = &Parent().GlobalUserDataContainer();
    payment.Keys = &Parent().GlobalUserDataContainer();
    payment.StoreTimePotions = [this](const std::string& id, std::int32_t count) {
        // The id and count are passed on unchanged; a zero or negative count is not filtered here.
        FreeTimeAccelerationInfo().AddFreeAcceleration(id, count);
    };
    payment.DrawRandomCard = [this](common::RarityType rarity) {
        return CardInfoProvider().GetRandomCardId(rarity);
    };
    payment.SplitScrolls = [this](const platform::numeric::BigInteger& scrolls) {
        // Copies the provider's typed amounts into a list of pairs, keeping their order. If the
        // provider splits 10 scrolls into 6 of one type and 4 of another, the payment gets two
        // pairs holding 6 and 4. An empty split gives an empty list.
        std::vector<std::pair<common::RareItemType, platform::numeric::BigInteger>> split;
        for (const auto& [type, amount] : ScrollsInfoProvider().GetTypedScrollsWithSoftUnlock(scrolls)) {
            split.emplace_back(type, amount);
        }
        return split;
    };
    // Read when a reward needs it, so the level is that of the moment of payment.
    payment.EventLevel = [this] { return Parent().EventsService().EventLevel(); };
    // The flag picks the kind of barrel and the level goes through as given: true with level 3
    // tries a dynamite barrel of level 3, false tries a worker barrel of level 3. The spawner's
    // result is returned to the caller, so an attempt that fails can be seen there.
    payment.SpawnLeveledBarrel = [this](bool dynamite, std::int32_t level) {
        return dynamite ? BarrelSpawner().TrySpawnDynamiteBarrel(level)
                        : BarrelSpawner().TrySpawnWorkerBarrel(level);
    };
    // A function instead of a pointer, unlike the currencies above: the card container is looked
    // up on each use, so the payment does not hold on to an address taken at binding.
    payment.Cards = [this] { return &Parent().UserDataContainer().CardContainer(); };
    payment.TimeAcceleration = &TimeAccelerationService();
    payment.DailyRewards = &DailyRewardsService();
    // No region of the adventure has its looks loaded until the adventure is built.
    rewardPayment_ = std::make_unique<meta::rewards::RewardPayment>(std::move(payment));
    // Filled only after rewardPayment_ is set, because the reward system's constructor below is
    // given the payment itself.
    ui::rewards::RewardSystem::Services services;
    services.CardViews = &CardInfoProvider();
    services.Popups = &PopupController();
    // Points at the shop entry inside the config container, so the container has to stay in place
    // for as long as the reward system is used.
    services.Shop = &Parent().SpecificConfigContainer().Shop;
    services.ModeUserData = &Parent().UserDataContainer();
    services.GlobalUserData = &Parent().GlobalUserDataContainer();
    // Construction alone does not complete the reward system: its sprites and view templates
    // arrive in the RewardSystem.Initialize step of the scene start.
    rewardSystem_ = std::make_unique<ui::rewards::RewardSystem>(RewardPayment(), std::move(services));
}

}  // namespace tobrins::startup
