/*
 * Builds, starts and takes down the scene's two offerwalls, Tapjoy and BitLabs, with the state,
 * the player service and the facade they work with. BindOfferwalls supplies each service with
 * records, streams and callbacks, so that popups, rewards and config values are reached only when
 * a callback runs. The facade is owned by the caller while this module keeps a plain pointer to it
 * for starting and disposal. Initialize runs from the state to the facade, disposal is queued in
 * the opposite order, and Release destroys the analytics group before the services it points to.
 * Two flags make sure that only what was started is disposed.
 */
#include "startup/roots/game/OfferwallModule.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/BitLabsOfferwallService.h"
#include "ads/CampaignsService.h"
#include "ads/OfferwallConfig.h"
#include "ads/OfferwallFacade.h"
#include "ads/OfferwallPlayerService.h"
#include "ads/OfferwallStateService.h"
#include "ads/TapJoyOfferwallService.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/IAppMetricaSdk.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/OfferwallEvents.h"
#include "common/RarityType.h"
#include "common/SecondTickerService.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/UniversalRewardType.h"
#include "events/EventsService.h"
#include "field/LevelManager.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "server/ConnectionChecker.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/InstallTimeService.h"

namespace tobrins::startup::game {
namespace {

// The no-internet popup, fire and forget; the controller lives until the popup closes.
void ShowOfferwallNoInternetPopup(ui::popup::PopupController& popups) {
    // If no controller can be created, the request ends here without a popup.
    if (auto popup = popups.CreateController<ui::popup::commonpopups::NoInternetPopupController>()) {
        // The controller is passed as a coroutine parameter and not as a capture. Parameters are
        // moved into the coroutine frame and last until it finishes, whereas captures belong to
        // the lambda object, which is destroyed at the end of this statement.
        [](std::shared_ptr<ui::popup::commonpopups::NoInternetPopupController> shown)
            -> platform::task::Task<> { co_await shown->ShowAndAwaitClose(); }(std::move(popup)).Forget();
    }
}

void ShowOfferwallInfoPopup(ui::popup::PopupController& popups, std::string description, std::string header) {
    if (auto info = popups.CreateController<ui::popup::commonpopups::InfoPopupController>()) {
        // The texts travel as parameters for the same reason as the controller: they must outlive
        // this statement while the popup is still showing.
        [](std::shared_ptr<ui::popup::commonpopups::InfoPopupController> shown, std::string text,
           std::string title) -> platform::task::Task<> {
            co_await shown->Show(std::move(text), std::move(title));
        }(std::move(info), std::move(description), std::move(header))
                                     .Forget();
    }
}

// The Tapjoy gems in the purchase reward popup; the popup is released also after a failure,
// which then reaches the caller.
platform::task::Task<> ShowOfferwallGemsPopup(ui::popup::PopupController& popups,
                                              ui::popup::rewards::RewardViewCreator& views,
                                              std::int32_t gems) {
    auto popup = popups.CreateController<ui::popup::rewards::IAPRewardPopupController>();
    // Without a controller the task simply completes. Nothing is lost with it, since this function
    // only shows the gems and does not credit them.
    if (popup == nullptr) {
        co_return;
    }
    // The failure is stored so that a single Dispose call below serves both outcomes, and it is
    // rethrown only after that.
    std::exception_ptr failure;
    try {
        std::vector<ui::popup::rewards::RewardItem> items;
        items.push_back(views.CreateResourceItem(platform::numeric::BigInteger(gems), "gem_openchest_icon",
                                                 config::UniversalRewardType::Gem));
        co_await popup->ShowItems(std::move(items));
    } catch (...) {
        failure = std::current_exception();
    }
    popup->Dispose();
    if (failure != nullptr) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

OfferwallModule::OfferwallModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here because the header only declares the service types. If Release was not called, the
// reverse order of declaration still destroys the analytics group first and the state last.
OfferwallModule::~OfferwallModule() = default;

std::unique_ptr<ads::OfferwallFacade> OfferwallModule::BindOfferwalls() {
    ProjectContext& parent = ctx_.Parent();
    state::GlobalUserDataContainer& global = parent.Records().GlobalUserDataContainer();
    // The callbacks below capture these local references by reference. Such a capture names the
    // object itself and not the local, so it stays valid after this method returns, for as long as
    // the context and the project's services live.
    GameContext& ctx = ctx_;
    server::ConnectionChecker& connection = parent.GameServer().ConnectionChecker();
    analytics::TobrinsAnalyticsController& analytics = parent.GlobalAnalytics().TobrinsAnalyticsController();
    ads::ITapJoySdk& tapJoySdk = parent.Platform().SdkBridges().TapJoySdk();

    // The state comes first because both providers and the facade take its Type. Streams are taken
    // once, here at binding, while install time, config and campaign activity are asked anew on
    // each call.
    state_ = std::make_unique<ads::OfferwallStateService>(ads::OfferwallStateService::Sources{
        global.MiscData(), global.MechanicsData(), global.Statistics(),
        [&parent] { return parent.Platform().InstallTimeService().TimeSinceInstall(); },
        [&parent]() -> const ads::OfferwallConfig& {
            // The explicit reference return type matters: without it the lambda would return a
            // copy, and the service would not see the container's own config.
            return parent.Records().GlobalConfigContainer().OfferwallConfig();
        },
        [&parent](const std::vector<std::string>& names) {
            return parent.Records().CampaignsService().IsActive(names);
        },
        parent.Platform().SecondTickerService().SecondPassedStream(),
        parent.Events().EventsService().StartStream(), parent.Events().EventsService().AfterClaimStream(),
        ctx_.Balance().LevelManager().LevelStartFirstTimeStream().AsUnitObservable(),
        [&analytics](const std::string& name, const ads::OfferwallAnalyticsParameters& parameters) {
            // The target list limits these events to AppMetrica.
            analytics::AnalyticsEventInfo event(name, analytics::AnalyticsEventInfo::AppMetricaOnly(),
                                                parameters);
            analytics.SendEvent(event);
        }});

    // The player service gets its effects as callbacks: connection check, two popups, crediting
    // the gems and showing them.
    player_ = std::make_unique<ads::OfferwallPlayerService>(ads::OfferwallPlayerService::Sources{
        tapJoySdk, global.Statistics(), [&connection] { return connection.IsInternetReachable(); },
        [&ctx] { ShowOfferwallNoInternetPopup(ctx.Popups().PopupController()); },
        [&ctx](const std::string& description, const std::string& header) {
            ShowOfferwallInfoPopup(ctx.Popups().PopupController(), description, header);
        },
        [&ctx](std::int32_t gems) {
            // This callback only credits the gems and the next one only shows them, so the balance
            // does not depend on whether a popup could be created.
            userdata::ResourceGiverData data;
            data.Amount = platform::numeric::BigInteger(gems);
            data.Source = ads::OfferwallPlayerService::RewardSource;
            data.IsWithSound = true;
            ctx.Balance().ResourceGiver().GiveHard(data);
        },
        [&ctx](std::int32_t gems) {
            // The task is returned and not forgotten, so the player service can await the popup
            // and receives its failure.
            return ShowOfferwallGemsPopup(ctx.Popups().PopupController(), ctx.Drag().RewardViewCreator(),
                                          gems);
        }});

    // The Tapjoy provider holds a reference to the player service, which therefore has to be built
    // earlier and destroyed later.
    tapJoy_ = std::make_unique<ads::TapJoyOfferwallService>(tapJoySdk, *player_, state_->Type());

    bitLabs_ = std::make_unique<ads::BitLabsOfferwallService>(ads::BitLabsOfferwallService::Sources{
        parent.Platform().SdkBridges().BitLabsSdk(), global.Statistics(),
        [&connection] { return connection.IsInternetReachable(); },
        [&ctx] { ShowOfferwallNoInternetPopup(ctx.Popups().PopupController()); },
        [&parent] { return parent.Records().SpecificConfigContainer().Parameters.BitLabsCurrencyFactor; },
        [&parent]() -> const ads::ExtraRewardConfig& {
            return parent.Records().GlobalConfigContainer().OfferwallConfig().ExtraRewardConfig;
        },
        state_->Type(),
        [&ctx](std::int32_t gems) -> platform::task::Task<> {
            // The reward takes its amount as text, so 150 gems are passed as "150". The object is
            // a local of the coroutine and stays valid until the awaited reward call has finished.
            const meta::rewards::UniversalRewardConfig reward(
                config::UniversalRewardType::Gem, std::to_string(gems),
                ads::BitLabsOfferwallService::RewardSource, "", common::RarityType::Common,
                common::RareItemType::Undefined, std::string(), 1.0f, common::AdventureVisualTypes::Maya);
            co_await ctx.Rewards().RewardSystem().GiveRewardInternal(reward, false, std::nullopt, {}, true);
        }});

    config::FirebaseRemoteConfigContainer& remote = parent.RemoteConfig().FirebaseRemoteConfigContainer();
    // The end time is read through this module's state_ pointer, so the facade must be gone before
    // Release clears it. Whether BitLabs is enabled is read from the remote config on each call,
    // and the update stream is passed along to signal when it may have changed.
    auto facade = std::make_unique<ads::OfferwallFacade>(ads::OfferwallFacade::Sources{
        state_->Type(), [this] { return state_->OfferwallEndTime(); }, global.MiscData(),
        global.MechanicsData(), *tapJoy_, tapJoy_->OnUpdated(), *bitLabs_,
        [&remote] { return remote.BitLabsRemoteConfig().IsBitLabsEnabled; }, remote.OnConfigsUpdated()});
    // Ownership leaves with the return value. This pointer is valid only while the new owner keeps
    // the facade, and Release sets it back to null.
    facade_ = facade.get();

    analytics::events::OfferwallEventsSources sources;
    sources.TapJoy = &tapJoySdk;
    // The analytics group receives plain pointers to the state and the BitLabs service, which is
    // why Release destroys the group first.
    sources.OfferwallState = state_.get();
    sources.BitLabs = bitLabs_.get();
    sources.LastOfferwallPoints = [&global] {
        return global.MiscData().ReadOnly().LastAddedOfferwallPointsValue();
    };
    sources.SendAppMetricaAdRevenue = [&analytics](const analytics::AppMetricaAdRevenue& revenue) {
        // The controller is looked up for each revenue report. If there is none at that moment,
        // the report is dropped without an error; the AppsFlyer callback below does the same.
        if (analytics::AnalyticsController* controller = analytics.Controller()) {
            controller->TrySendAdRevenue(revenue);
        }
    };
    sources.SendAppsFlyerAdRevenue = [&analytics](const analytics::AppsFlyerAdRevenueData& revenue) {
        if (analytics::AnalyticsController* controller = analytics.Controller()) {
            controller->TrySendAdRevenue(revenue);
        }
    };
    events_ = std::make_unique<analytics::events::OfferwallEvents>(analytics, std::move(sources));
    return facade;
}

void OfferwallModule::InitializeOfferwalls() {
    // Binding sets state_ first and facade_ after the player and both providers, so when both are
    // present the others are too. Before binding or after Release this does nothing.
    if (state_ == nullptr || facade_ == nullptr) {
        return;
    }
    // The services start in the order they depend on each other: the state, the player, the two
    // providers, and the facade over them all.
    state_->Initialize();
    player_->Initialize();
    tapJoy_->Initialize();
    bitLabs_->Initialize();
    facade_->Initialize();
    // Set only once all five have started. DisposeOfferwalls does nothing without it.
    started_ = true;
}

void OfferwallModule::InitializeOfferwallEvents() {
    // The analytics group is started separately from the services and has a flag of its own, so
    // either part can be disposed without the other.
    if (events_ == nullptr) {
        return;
    }
    events_->Initialize();
    eventsStarted_ = true;
}

void OfferwallModule::OnLevelLoaded() {
    // Level loads that happen before binding or after Release are ignored.
    if (state_ != nullptr) {
        state_->OnLevelLoaded();
    }
}

void OfferwallModule::AfterFirstLoad() {
    if (state_ != nullptr) {
        state_->AfterFirstLoad();
    }
}

void OfferwallModule::DisposeOfferwallEvents() {
    if (eventsStarted_) {
        // The flag is cleared before the call, so a repeated dispose does nothing.
        eventsStarted_ = false;
        events_->Dispose();
    }
}

void OfferwallModule::DisposeOfferwalls(TeardownSequence& teardown) {
    if (!started_) {
        return;
    }
    // Cleared while the steps are being queued and not when they run, so a second call cannot
    // queue them twice.
    started_ = false;
    // The steps are added in the reverse of the start order. The facade belongs to another module
    // and must still be alive when its step runs.
    teardown.Dispose("OfferwallFacade", facade_);
    teardown.Dispose("BitLabsOfferwallService", bitLabs_.get());
    teardown.Dispose("TapJoyOfferwallService", tapJoy_.get());
    teardown.Dispose("OfferwallPlayerService", player_.get());
    teardown.Dispose("OfferwallStateService", state_.get());
}

void OfferwallModule::Release() {
    // The group goes first because it holds pointers to state_ and bitLabs_. The facade pointer is
    // only cleared, as it is not owned here. Tapjoy goes before the player it refers to, and the
    // state goes last because its Type was given to the providers.
    events_.reset();
    facade_ = nullptr;
    bitLabs_.reset();
    tapJoy_.reset();
    player_.reset();
    state_.reset();
}

}  // namespace tobrins::startup::game
