/*
 * Registers the wheel window and supplies the flight of its won gems or coins to the resource bar.
 * BindWheelWindow gives the window factory a maker that packs the scene's services into pointers,
 * streams and callbacks, so the controller needs no access to the root. When the window asks for a
 * reward flight, WheelRewardFlight finds the open bar's counter, launches one emitter and
 * completes when it has finished. The flight is display only: it pays nothing out, and it ends
 * early if a part it needs is absent.
 */
#include "startup/roots/game/WheelWindowModule.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "balance/ILocaleInfo.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/WheelInfoService.h"
#include "common/BigIntExtensions.h"
#include "common/SecondTickerService.h"
#include "config/WheelConfig.h"
#include "events/EventsHistoryUtil.h"
#include "field/Coin.h"
#include "field/Gem.h"
#include "field/ShaftWorkService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/SpecificConfigContainer.h"
#include "ui/common/Emitter.h"
#include "ui/common/EmitterBuilder.h"
#include "ui/common/EmitterController.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/FakeOrigin.h"
#include "ui/common/IEmitterTarget.h"
#include "ui/common/IconAndTextEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "ui/window/wheel/WheelWindowController.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::startup {
namespace {

// The won gems or coins fly from the reward view to their counter of the open resource bar, one
// icon with the amount beside it.
platform::task::Task<> WheelRewardFlight(ui::common::EmitterController& emitters,
                                         ui::window::WindowController& windows,
                                         config::UniversalRewardType kind,
                                         platform::numeric::BigInteger amount,
                                         platform::engine::Vector3 origin) {
    // A temporary resource that serves to choose the counter and the icon; it is not the player's
    // balance. Gem gives a gem and any other kind falls to the coin branch, so callers should pass
    // only these two.
    std::shared_ptr<field::Resource> resource;
    if (kind == config::UniversalRewardType::Gem) {
        resource = std::make_shared<field::Gem>();
    } else {
        resource = std::make_shared<field::Coin>();
    }
    resource->SetValueWithoutChangedEvent(amount);
    ui::window::resourceview::AbstractResourceWindowProvider* bar = nullptr;
    ui::common::EmitterBuilder* builder = emitters.Builder();
    const std::shared_ptr<const ui::common::EmitterSettings> settings = emitters.EmitterSettings();
    // The bar is filled in by the lookup and has to be open at this moment. If it, the builder or
    // the settings are missing, the task completes at once, so an awaiting window goes on without
    // an animation.
    if (!windows.TryGetOpenedWindowOfType(bar) || bar == nullptr || builder == nullptr ||
        settings == nullptr) {
        co_return;
    }
    ui::common::IEmitterTarget* target = nullptr;
    // A bar that throws for this resource leaves the target null. The error is logged and the
    // flight skipped, so the exception does not reach whoever awaits the task.
    try {
        target = bar->GetResourceEmitterTarget(*resource);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "WheelWindow> The reward's counter");
    }
    // The builder is asked for an emitter only when there is a target to fly to.
    auto* emitter = target != nullptr
                        ? builder->GetEmitter<ui::common::IconAndTextEmitter>(settings->IconAndTextEmitter)
                        : nullptr;
    if (emitter == nullptr) {
        co_return;
    }
    // The origin callback ignores the camera and canvas and returns the point given by the caller.
    // The object is a local of the coroutine, so it lasts until the wait below is over.
    ui::common::FakeOrigin start(
        [origin](const platform::world::Camera&, const platform::ui::Canvas&) { return origin; });
    emitter->SetIcon(settings->GetResourceSpriteEmitter(*resource))
        .SetText(tobrins::common::BigIntExtensions::ToReadable(amount));
    // Origin and target are set before Run, which starts the flight on the emitters' own camera
    // and canvas.
    emitter->ApplyParameters(settings->IconsEmitterSettings)
        .SetOrigin(start)
        .SetTarget(*target)
        .Run(emitters.WorldCamera(), emitters.Canvas());
    // The wait takes a list, here with a single emitter. The list and the task stay in the
    // coroutine frame until the landing.
    std::vector<ui::common::Emitter*> flying;
    flying.push_back(emitter);
    platform::task::Task<> landing = emitters.WaitForFinish(flying);
    co_await landing;
}

}  // namespace

// Holds the context by reference in the maker, so the context must outlive the factory's use of
// it.
void BindWheelWindow(GameContext& ctx) {
    // The services are looked up when a window is made, not at registration. The callbacks capture
    // local references by reference, which binds them to the services themselves and stays valid
    // after the maker returns.
    const auto make = [&ctx] {
        ProjectContext& parent = ctx.Parent();
        balance::WheelInfoService& wheel = ctx.Balance().WheelInfoService();
        ui::window::WindowController& windows = ctx.Windows().WindowController();
        ui::common::EmitterController& emitters = ctx.Drag().EmitterController();
        meta::rewards::ResourceGiver& giver = ctx.Balance().ResourceGiver();
        field::ShaftWorkService& shafts = ctx.Level().ShaftWorkService();
        ui::window::wheel::WheelWindowController::Services services;
        services.Windows = &windows;
        // Four separate reads form a new snapshot at each call; an older one does not follow later
        // spins or refills.
        services.Panel = [&wheel] {
            return ui::window::wheel::WheelWindowController::PanelFacts{
                wheel.HasFree(), wheel.AdsCount(), wheel.MaxAdsCount(), wheel.RefillTime()};
        };
        services.RefreshWheelState = [&wheel] { wheel.RefreshWheelState(); };
        services.Reward = [&wheel](balance::WheelSpinSource source) { return wheel.Reward(source); };
        // Copies the slots out of the current config, so the window's list is its own and does not
        // change with the config.
        services.Slots = [&parent] {
            const config::WheelConfig& config = parent.Records().SpecificConfigContainer().Wheel;
            return std::vector<config::WheelSlot>(config.Slots.begin(), config.Slots.end());
        };
        services.RewardFormulas = &ctx.Balance().UniversalRewardFormulaInfo();
        services.RewardedAds = &ctx.Mining().IRewardedAdService();
        services.NoAds = &ctx.Level().INoAdsService();
        services.Impressions = &ctx.Ads().IImpressions();
        // A reward given without showing an ad still counts as one: it enters the ad reward
        // history in the statistics and is passed to the event history's ad count.
        services.RegisterAdRewardWithoutAd = [&ctx, &parent] {
            parent.Records().IStatisticsDataProvider().Statistics().ReadWrite().AdRewardHistory.Register();
            ctx.Mining().EventsHistoryUtil().IncrementAdCountIfKeyAndCrownsEvent();
        };
        services.SecondPassed = parent.Platform().SecondTickerService().SecondPassedStream();
        services.BeforeEventReload =
            parent.Reload().ReloadService().BeforeEventReloadStream().AsUnitObservable();
        services.QuickenedCoins = [&shafts](std::int64_t seconds) {
            return shafts.GetQuickenedSecondsReward(seconds);
        };
        // Read once per controller, unlike the callbacks around it.
        services.CoinsFormatToken = ctx.Field().LocaleInfo().GetKey("CoinsFormat");
        // Both callbacks go to the same resource giver, so a lock taken through one is released
        // through the other.
        services.LockCounters = [&giver] { giver.Lock(); };
        services.UnlockCounters = [&giver] { giver.Unlock(); };
        // The amount is moved into the coroutine, which keeps its own copy while the flight lasts.
        services.FlyReward = [&emitters, &windows](config::UniversalRewardType kind,
                                                   platform::numeric::BigInteger amount,
                                                   platform::engine::Vector3 origin) {
            return WheelRewardFlight(emitters, windows, kind, std::move(amount), origin);
        };
        return std::make_shared<ui::window::wheel::WheelWindowController>(std::move(services));
    };
    ui::window::WindowControllerFactory& factory = *ctx.Windows().FindWindowControllerFactory();
    // The same maker is registered in both ways, so either route builds the window with the same
    // services. It is passed as a named object, which leaves it intact for the second call.
    factory.Register<ui::window::wheel::WheelWindowController>(make);
    factory.RegisterEvent<ui::window::wheel::WheelWindowController>(make);
}

}  // namespace tobrins::startup
