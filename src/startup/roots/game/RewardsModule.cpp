/*
 * Puts together the scene's reward payment and, on top of it, the reward system. BindRewards makes
 * the daily rewards first, then the chest adapter, then the payment that points at both, and last
 * the reward system, which is given the payment. The payment receives plain pointers to services
 * of the game and project contexts, plus callbacks that look a service up when they are called.
 * None of these own anything, so the module and the contexts must outlive the payment's use.
 */
#include "startup/roots/game/RewardsModule.h"

#include "ads/INoAdsService.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/VisualContainer.h"
#include "balance/CardInfoProvider.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/ScrollsInfoProvider.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/AdventureVisualTypes.h"
#include "events/EventsService.h"
#include "field/BarrelSpawner.h"
#include "analytics/events/DailyEvents.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardPayment.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/rewards/ChestServiceRewardChests.h"
#include "ui/rewards/RewardSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tobrins::startup {

RewardsModule::RewardsModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted here, where the includes make the owned types complete; the header has forward
// declarations alone, and deleting through unique_ptr needs the full type.
RewardsModule::~RewardsModule() = default;

// The reward payment of the scene and the reward popups over it.
void RewardsModule::BindRewards() {
    // Has to come first: the payment below takes the address of DailyRewardsService(), and that
    // getter treats a service not yet built as a programming error.
    BindDailyRewards();
    rewardChests_ = std::make_unique<ui::rewards::ChestServiceRewardChests>(ctx_.Drag().ChestService());
    meta::rewards::RewardPayment::Services payment;
    // The payment gets a bare pointer and rewardChests_ keeps ownership, so the adapter must not
    // be replaced while the payment is in use.
    payment.Chests = rewardChests_.get();
    payment.EvaluateFormula = [this](const std::string& formula) {
        // The parser returns a callable, and the trailing () runs it at once. Nothing is cached
        // here: the same formula passed twice is parsed twice.
        return ctx_.Balance().UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    payment.Giver = &ctx_.Balance().ResourceGiver();
    payment.NoAds = &ctx_.Level().INoAdsService();
    payment.Crystals = &ctx_.Parent().Records().GlobalUserDataContainer();
    payment.Keys = &ctx_.Parent().Records().GlobalUserDataContainer();
    payment.StoreTimePotions = [this](const std::string& id, std::int32_t count) {
        ctx_.Balance().FreeTimeAccelerationInfo().AddFreeAcceleration(id, count);
    };
    payment.DrawRandomCard = [this](common::RarityType rarity) {
        return ctx_.Field().CardInfoProvider().GetRandomCardId(rarity);
    };
    payment.SplitScrolls = [this](const platform::numeric::BigInteger& scrolls) {
        std::vector<std::pair<common::RareItemType, platform::numeric::BigInteger>> split;
        for (const auto& [type, amount] :
             ctx_.Balance().ScrollsInfoProvider().GetTypedScrollsWithSoftUnlock(scrolls)) {
            split.emplace_back(type, amount);
        }
        return split;
    };
    payment.EventLevel = [this] { return ctx_.Parent().Events().EventsService().EventLevel(); };
    payment.SpawnLeveledBarrel = [this](bool dynamite, std::int32_t level) {
        // For example, (true, 3) tries a dynamite barrel of level 3 and (false, 3) a worker barrel
        // of level 3; the spawner's answer is passed back.
        return dynamite ? ctx_.Balance().BarrelSpawner().TrySpawnDynamiteBarrel(level)
                        : ctx_.Balance().BarrelSpawner().TrySpawnWorkerBarrel(level);
    };
    payment.Cards = [this] { return &ctx_.Parent().Records().UserDataContainer().CardContainer(); };
    payment.TimeAcceleration = &ctx_.Field().TimeAccelerationService();
    payment.DailyRewards = &DailyRewardsService();
    // The adventure's looks are loaded with the content; a premium pass shows its region's ticket.
    payment.AdventureRegionTicket =
        [this](::tobrins::common::AdventureVisualTypes region) -> std::optional<std::string> {
        const auto looks = ctx_.Parent().Content().AddressablesService().AdventureResourceProvider();
        const adventure::VisualContainer* container = nullptr;
        // No ticket is given in three cases: no provider yet, a region it does not know, or a
        // container found but null.
        if (looks == nullptr || !looks->TryGetVisualContainer(region, container) || container == nullptr) {
            return std::nullopt;
        }
        return container->RegionTicket;
    };
    rewardPayment_ = std::make_unique<meta::rewards::RewardPayment>(std::move(payment));
    ui::rewards::RewardSystem::Services services;
    services.CardViews = &ctx_.Field().CardInfoProvider();
    services.Popups = &ctx_.Popups().PopupController();
    services.Shop = &ctx_.Parent().Records().SpecificConfigContainer().Shop;
    services.ModeUserData = &ctx_.Parent().Records().UserDataContainer();
    services.GlobalUserData = &ctx_.Parent().Records().GlobalUserDataContainer();
    // Reads the payment back through its getter, so rewardPayment_ must be set before this line.
    rewardSystem_ = std::make_unique<ui::rewards::RewardSystem>(RewardPayment(), std::move(services));
}

}  // namespace tobrins::startup
