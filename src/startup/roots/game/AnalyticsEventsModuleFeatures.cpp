/*
 * Gathers several analytics groups into one holder behind `featureEvents_` and runs their life
 * cycle. BindFeatureEvents creates the holder and wires each group to the streams and lookups of
 * the scene's services, without starting anything. Four start methods then initialize the groups
 * at separate moments, and each raises a flag in the holder. DisposeFeatureEvents reads those
 * flags to stop just what was started, and ReleaseFeatureEvents frees the holder. The start
 * methods dereference the holder unchecked, so binding has to come first.
 */
#include "startup/roots/game/AnalyticsEventsModule.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "analytics/MiniGameEvents.h"
#include "analytics/StorageMiniGameEvents.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/JettonsShopEvents.h"
#include "analytics/events/RateUsEvents.h"
#include "analytics/events/SurpriseEvents.h"
#include "analytics/events/VudovoravEvents.h"
#include "analytics/events/WheelEvent.h"
#include "balance/WheelInfoService.h"
#include "meta/jettons/EventJettonsService.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/rateus/RateUsService.h"
#include "meta/surprise/SurpriseRewardsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"
#include "userdata/ShopData.h"
#include "vudovorav/VudovoravService.h"

namespace tobrins::startup {

// The groups of this unit, and which of them were started.
struct AnalyticsEventsModule::FeatureEventGroups {
    std::unique_ptr<analytics::events::RateUsEvents> rateUs;
    std::unique_ptr<analytics::events::SurpriseEvents> surprise;
    // Started and disposed with the two above: all three follow the portal's sequence.
    std::unique_ptr<analytics::events::VudovoravEvents> vudovorav;
    std::unique_ptr<analytics::events::WheelEvent> wheel;
    // Null when the scene lacks either of the two jettons services; the other owned groups are
    // built on every bind.
    std::unique_ptr<analytics::events::JettonsShopEvents> jettonsShop;
    // The mini-game window's and the storage game's groups belong to their modules, which hand
    // them to their callers; they are started and disposed here, at their places.
    analytics::MiniGameEvents* miniGame = nullptr;
    // May stay null after binding, unlike `miniGame`, so it is checked before each use.
    analytics::StorageMiniGameEvents* storage = nullptr;
    // There is one flag per start method, not per group, and it is raised after the last group of
    // that method is initialized.
    bool rateUsAndSurpriseStarted = false;
    bool wheelStarted = false;
    bool jettonsShopStarted = false;
    bool miniGamesStarted = false;
};

// The header only declares the holder, so destroying it needs this unit, where the type is
// complete. With this deleter, other units can destroy the module's `unique_ptr` without seeing
// the struct.
void AnalyticsEventsModule::FeatureEventGroupsDeleter::operator()(FeatureEventGroups* groups) const {
    delete groups;
}

void AnalyticsEventsModule::BindFeatureEvents() {
    ProjectContext& parent = ctx_.Parent();
    analytics::IAnalytics& analytics = parent.GlobalAnalytics().TobrinsAnalyticsController();
    // `make_unique` cannot supply the custom deleter, hence the plain `new`. Binding again
    // destroys the previous groups and their flags, so a started set has to be disposed first.
    featureEvents_.reset(new FeatureEventGroups());
    FeatureEventGroups& groups = *featureEvents_;

    groups.rateUs = std::make_unique<analytics::events::RateUsEvents>(
        analytics, ctx_.Portal().RateUsService().RateUsActionStream());

    meta::surprise::SurpriseRewardsService& surprise = ctx_.Balance().SurpriseRewardsService();
    analytics::events::SurpriseEventsSources surpriseSources;
    surpriseSources.Opened = surprise.SurpriseOpenedStream();
    surpriseSources.Completed = surprise.SurpriseCompleteStream();
    groups.surprise =
        std::make_unique<analytics::events::SurpriseEvents>(analytics, std::move(surpriseSources));

    groups.vudovorav =
        std::make_unique<analytics::events::VudovoravEvents>(analytics, ctx_.Portal().VudovoravService());

    balance::WheelInfoService& wheel = ctx_.Balance().WheelInfoService();
    analytics::events::WheelEventSources wheelSources;
    wheelSources.Rewarded = wheel.Rewarded();
    // The counts are callbacks, so the group gets the value at the moment it asks. The wheel
    // service is captured by reference and has to outlive the group.
    wheelSources.FreeCount = [&wheel] { return wheel.FreeCount(); };
    wheelSources.AdsCount = [&wheel] { return wheel.AdsCount(); };
    groups.wheel = std::make_unique<analytics::events::WheelEvent>(analytics, std::move(wheelSources));

    meta::jettons::JettonsShopService* shop = ctx_.Jettons().FindJettonsShopService();
    meta::jettons::EventJettonsService* eventJettons = ctx_.Jettons().FindEventJettonsService();
    // The group draws purchases and extra rewards from one service and spending from the other, so
    // it is built only when both exist.
    if (shop != nullptr && eventJettons != nullptr) {
        ui::popup::PopupController& popups = ctx_.Popups().PopupController();
        state::UserDataContainer& userData = parent.Records().UserDataContainer();
        userdata::IJettonsResourceProvider& jettons = parent.Records().IJettonsResourceProvider();
        analytics::events::JettonsShopEventsSources shopSources;
        shopSources.PopupShow = popups.PopupShowStream();
        shopSources.PopupHide = popups.PopupHideStream();
        // `type_index` compares exact types: a provider derived from this one would not match and
        // would need its own test here.
        shopSources.IsShopPopup = [](std::type_index type) {
            return type == std::type_index(typeid(ui::popup::jettonsshop::JettonsShopPopupProvider));
        };
        shopSources.IsHelpPopup = [](std::type_index type) {
            return type == std::type_index(typeid(ui::popup::jettonsshop::JettonsShopHelpPopupProvider));
        };
        shopSources.Purchased = shop->Purchased();
        shopSources.ExtraRewardGiven = shop->ExtraRewardGiven();
        shopSources.JettonsSpent = eventJettons->JettonsSpent();
        shopSources.PurchaseCount = [&userData](const std::string& slotId) {
            return userData.Shop().ReadOnly().GetJettonsShopSlotPurchaseCount(slotId);
        };
        shopSources.Jettons = [&jettons] { return jettons.JettonReadOnly().Value(); };
        groups.jettonsShop =
            std::make_unique<analytics::events::JettonsShopEvents>(analytics, std::move(shopSources));
    }

    // The first accessor returns a reference, so this pointer is set on every bind; the Find call
    // next to it may yield null.
    groups.miniGame = &ctx_.Balance().MiniGameEvents();
    groups.storage = ctx_.MiniGames().FindStorageMiniGameEvents();
}

void AnalyticsEventsModule::InitializeRateUsAndSurpriseEvents() {
    featureEvents_->rateUs->Initialize();
    featureEvents_->surprise->Initialize();
    featureEvents_->vudovorav->Initialize();
    featureEvents_->rateUsAndSurpriseStarted = true;
}

void AnalyticsEventsModule::InitializeWheelEvent() {
    featureEvents_->wheel->Initialize();
    featureEvents_->wheelStarted = true;
}

void AnalyticsEventsModule::InitializeJettonsShopEvents() {
    // The flag stays false on this path, which keeps DisposeFeatureEvents away from the null
    // group.
    if (featureEvents_->jettonsShop == nullptr) {
        return;
    }
    featureEvents_->jettonsShop->Initialize();
    featureEvents_->jettonsShopStarted = true;
}

void AnalyticsEventsModule::InitializeMiniGameEvents() {
    featureEvents_->miniGame->Initialize();
    if (featureEvents_->storage != nullptr) {
        featureEvents_->storage->Initialize();
    }
    // Raised even when there is no storage group, so disposal repeats the null check for it.
    featureEvents_->miniGamesStarted = true;
}

void AnalyticsEventsModule::DisposeFeatureEvents() {
    // Makes the call valid before binding and after release, when there is no holder.
    if (featureEvents_ == nullptr) {
        return;
    }
    FeatureEventGroups& groups = *featureEvents_;
    if (groups.miniGamesStarted) {
        // The flag drops before the groups are disposed, so a repeated call, even one made from
        // within that Dispose, skips them. The blocks below follow the same pattern.
        groups.miniGamesStarted = false;
        if (groups.storage != nullptr) {
            groups.storage->Dispose();
        }
        groups.miniGame->Dispose();
    }
    if (groups.jettonsShopStarted) {
        groups.jettonsShopStarted = false;
        groups.jettonsShop->Dispose();
    }
    if (groups.wheelStarted) {
        groups.wheelStarted = false;
        groups.wheel->Dispose();
    }
    if (groups.rateUsAndSurpriseStarted) {
        groups.rateUsAndSurpriseStarted = false;
        // Reverse of the order in which InitializeRateUsAndSurpriseEvents starts them.
        groups.vudovorav->Dispose();
        groups.surprise->Dispose();
        groups.rateUs->Dispose();
    }
}

// Deletes the owned groups and merely forgets the two borrowed pointers. It disposes nothing
// itself, and the flags vanish with the holder, so DisposeFeatureEvents has to run before it.
void AnalyticsEventsModule::ReleaseFeatureEvents() {
    featureEvents_.reset();
}

}  // namespace tobrins::startup
