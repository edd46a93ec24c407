#include "startup/roots/game/AnalyticsEventsModule.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/CardEvents.h"
#include "analytics/events/ChestEvents.h"
#include "analytics/events/ConesEvents.h"
#include "analytics/events/GiftEvents.h"
#include "analytics/events/MysteryPagesEvents.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChestFormulaExtensions.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/UniversalRewardType.h"
#include "events/EventRatingService.h"
#include "events/EventRatingServiceExtensions.h"
#include "events/EventsService.h"
#include "field/ConesSpawnService.h"
#include "meta/chests/ChestOpenData.h"
#include "meta/cones/ConeRewardsAnalyticData.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/NewLineData.h"
#include "meta/gift/GiftControllerEvents.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/reflect/Registry.h"
#include "server/ConnectionChecker.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/PiggyBankAndGiftsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/gifts/GiftViewService.h"
#include "ui/rewards/ChestService.h"
#include "userdata/CardContainer.h"
#include "userdata/CardResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/MysteryPageResource.h"

namespace tobrins::startup {

void AnalyticsEventsModule::BindMetaEvents() {
    ProjectContext& parent = ctx_.Parent();
    analytics::IAnalytics& analytics = parent.GlobalAnalytics().TobrinsAnalyticsController();
    state::UserDataContainer& userData = parent.Records().UserDataContainer();
    state::GlobalUserDataContainer& globalUserData = parent.Records().GlobalUserDataContainer();
    server::ConnectionChecker& connection = parent.GameServer().ConnectionChecker();

    analytics::events::MysteryPagesEventsSources mysterySources;
    mysterySources.LifetimeValueChanged =
        parent.Records().IMysteryPageResourceProvider().MysteryPageReadOnly().LifetimeValueChangeStream();
    mysterySources.ConnectionStatusChanged = connection.ConnectionStatusChanged();
    mysterySources.IsInternetReachable = [&connection] { return connection.IsInternetReachable(); };
    mysteryPagesEvents_ = std::make_unique<analytics::events::MysteryPagesEvents>(
        analytics, globalUserData.Statistics(), userData.Persistent(), std::move(mysterySources));

    analytics::events::ConesEventsSources conesSources;
    field::ConesSpawnService& spawns = ctx_.Cones().ConesSpawnService();
    meta::cones::ConesRewardsManager& lines = ctx_.Cones().ConesRewardsManager();
    conesSources.Spawn = spawns.SpawnStream();
    conesSources.FirstSpawn = spawns.FirstSpawnStream();
    conesSources.ConesGiven = ctx_.Balance().ResourceGiver().ConesGivenStream();
    conesSources.RewardIssued =
        lines.RewardsIssuedStream().Select([](const meta::cones::ConeRewardsAnalyticData& paid) {
            return analytics::events::ConesRewardIssued{paid.Data.Source, paid.Data.Type, paid.Data.Value,
                                                        paid.RewardNumber};
        });
    conesSources.PremiumPurchased = ctx_.Purchases().ConesPremiumPurchaseProcessor().PurchasedStream().Select(
        [](const shop::PurchaseInfo& purchase) { return purchase.Id; });
    conesSources.LineActivated = lines.LineActivated().Select([](const meta::cones::NewLineData& activated) {
        userdata::CurrentConesRewardLine line = activated.Line;
        line.Timer = activated.Timer;
        return line;
    });
    conesSources.BeforeLineClosed = lines.BeforeLineClosed();
    conesSources.CurrentLine = [&userData] { return userData.ConesData().ReadOnly().CurrentLine; };
    conesSources.HasFirstConeOnField = [&userData] {
        return userData.ConesData().ReadOnly().HasFirstConeOnField;
    };
    conesSources.LevelIndex = [&userData] { return userData.Persistent().ReadOnly().Level(); };
    conesSources.PremiumHardAmount = [&parent](const std::string& id) -> std::optional<std::int64_t> {
        const config::ConesPremiumConfigs& premiums =
            parent.Records().GlobalConfigContainer().ConesPremiumConfig();
        const auto found = premiums.find(id);
        return found != premiums.end() ? std::optional<std::int64_t>(found->second.HardAmount) : std::nullopt;
    };
    conesSources.GemName =
        balance::UniversalRewardTypeExtensions::ToAnalyticsName(config::UniversalRewardType::Gem);
    conesEvents_ = std::make_unique<analytics::events::ConesEvents>(analytics, std::move(conesSources));

    GameContext& ctx = ctx_;
    analytics::events::ChestEventsSources chestSources;
    chestSources.ChestOpen =
        ctx_.Drag().ChestService().ChestOpenStream().Select([](const meta::chests::ChestOpenData& opened) {
            return analytics::events::ChestOpened{opened.ChestConfig, opened.ChestRewards};
        });
    chestSources.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    chestSources.TotalCards = [&ctx](const config::ChestConfig& chest) {
        return balance::ChestFormulaExtensions::GetCardsCount(
                   chest, ctx.Balance().ChestFormulaInfo(), ctx.Field().MagicLevelInfoProvider().ChestBonus())
            .TotalCards;
    };
    chestSources.GuaranteedCards = [&ctx](const config::ChestConfig& chest) {
        return balance::ChestFormulaExtensions::GetGuaranteedCardCounts(
            chest, ctx.Balance().ChestFormulaInfo(), ctx.Field().MagicLevelInfoProvider().ChestBonus());
    };
    chestEvents_ = std::make_unique<analytics::events::ChestEvents>(analytics, std::move(chestSources));

    analytics::events::CardEventsSources cardSources;
    cardSources.CardLevelChanged = userData.CardReadOnly().CardLevelChanged();
    cardSources.FindCard =
        [&parent, &userData](const std::string& id) -> std::optional<analytics::events::CardLevelInfo> {
        const userdata::CardContainer& cards = userData.CardReadOnly();
        const config::CardConfig* config = parent.Records().SpecificConfigContainer().Cards.GetCard(id);
        if (config == nullptr || !cards.ContainsKey(id)) {
            return std::nullopt;
        }
        const auto value = static_cast<std::int64_t>(config->Type);
        const std::string* name = platform::reflect::Registry::GetEnum<common::CardType>().NameOf(value);
        return analytics::events::CardLevelInfo{name != nullptr ? *name : std::to_string(value),
                                                config->Rarity, cards[id].GetLevel()};
    };
    cardSources.UpgradeCrystals = [&parent](
                                      common::RarityType rarity,
                                      std::int32_t index) -> std::optional<platform::numeric::BigInteger> {
        const config::CardsUpgradeRewardsConfig& rewards =
            parent.Records().SpecificConfigContainer().CardsUpgradeRewards;
        const auto found = rewards.find(rarity);
        if (found == rewards.end() || found->second.empty()) {
            return std::nullopt;
        }
        return rewards.GetUpgradeRewardCrystals(rarity, index);
    };
    cardSources.Elixir = [&userData] { return userData.ElixirReadOnly().Value(); };
    cardSources.Crystals = [&parent] {
        return parent.Records().ICrystalResourceProvider().CrystalResource().Value();
    };
    cardSources.Place = [&ctx]() -> platform::json::Value {
        const events::EventRatingService* rating = ctx.ResourceBars().FindEventRatingService();
        if (rating == nullptr) {
            return {};
        }
        const auto place = events::EventRatingServiceExtensions::ToAnalyticsPlace(*rating);
        return place ? platform::json::Value(*place) : platform::json::Value();
    };
    cardEvents_ = std::make_unique<analytics::events::CardEvents>(analytics, std::move(cardSources));
}

void AnalyticsEventsModule::InitializeChestEvents() {
    chestEvents_->Initialize();
    chestEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeCardEvents() {
    cardEvents_->Initialize();
    cardEventsStarted_ = true;
}

// The gifts are bound at the start of the scene, after the other groups were built.
void AnalyticsEventsModule::InitializeGiftEvents() {
    ui::popup::gifts::GiftViewService* view = ctx_.PiggyBankAndGifts().FindGiftViewService();
    if (view == nullptr) {
        return;
    }
    meta::gift::GiftControllerEvents& gifts = ctx_.PiggyBankAndGifts().GiftControllerEvents();
    analytics::events::GiftEventsSources giftSources;
    giftSources.Updated = gifts.Updated();
    giftSources.RewardsReceived = gifts.RewardsReceived();
    giftSources.PopupOpened = view->GiftPopupOpenedStream();
    giftEvents_ = std::make_unique<analytics::events::GiftEvents>(
        ctx_.Parent().GlobalAnalytics().TobrinsAnalyticsController(), std::move(giftSources));
    giftEvents_->Initialize();
    giftEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeConesEvents() {
    conesEvents_->Initialize();
    conesEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeMysteryPagesEvents() {
    mysteryPagesEvents_->Initialize();
    mysteryPagesEventsStarted_ = true;
}

void AnalyticsEventsModule::DisposeMetaEvents() {
    if (giftEventsStarted_) {
        giftEventsStarted_ = false;
        giftEvents_->Dispose();
    }
    if (conesEventsStarted_) {
        conesEventsStarted_ = false;
        conesEvents_->Dispose();
    }
    if (chestEventsStarted_) {
        chestEventsStarted_ = false;
        chestEvents_->Dispose();
    }
    if (cardEventsStarted_) {
        cardEventsStarted_ = false;
        cardEvents_->Dispose();
    }
    if (mysteryPagesEventsStarted_) {
        mysteryPagesEventsStarted_ = false;
        mysteryPagesEvents_->Dispose();
    }
}

void AnalyticsEventsModule::ReleaseMetaEvents() {
    mysteryPagesEvents_.reset();
    conesEvents_.reset();
    chestEvents_.reset();
    cardEvents_.reset();
    giftEvents_.reset();
}

}  // namespace tobrins::startup
