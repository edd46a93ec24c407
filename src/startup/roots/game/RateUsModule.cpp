/*
 * Assembles the rate-us service from hooks into the game scene instead of handing it the scene
 * itself. Build fills one Services struct and moves it into the new service, which from then on
 * reaches popups, configs, promotions and the help desk through those hooks. Most hooks look their
 * module up again on each call, while the records pointers and the store's helpers are resolved
 * during Build. The two coroutines above Build turn a popup that could not be created or opened
 * into an empty optional, so the service can tell that case from an open popup without answers.
 */
#include "startup/roots/game/RateUsModule.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/HelpDeskService.h"
#include "config/AppConfig.h"
#include "config/AppConfigProvider.h"
#include "events/EventsService.h"
#include "meta/rateus/DesktopRateUs.h"
#include "meta/rateus/RateUsService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/PromotionParametersConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "server/ConnectionChecker.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/popup/feedback/FeedbackPopupController.h"
#include "ui/popup/feedback/FeedbackRequestPopupController.h"
#include "ui/popup/rateus/RateUsPopupController.h"
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::startup {
namespace {

// Each controller rides in its routine's frame until its popup is open.
platform::task::Task<std::optional<platform::reactive::Observable<meta::rateus::RateUsAction>>>
ShowRateUsPopupOf(std::shared_ptr<ui::popup::rateus::RateUsPopupController> controller) {
    // No controller could be created for this scene, so the caller gets an empty optional instead
    // of a stream.
    if (controller == nullptr) {
        co_return std::nullopt;
    }
    auto answers = co_await controller->Show();
    // The controller's popup pointer is checked after the wait because Show yields a stream either
    // way; without a popup nobody could answer on it, so it is dropped.
    if (controller->Popup() == nullptr) {
        co_return std::nullopt;
    }
    co_return answers;
}

// Same contract as the rate-us popup above, but the stream carries bare clicks: empty when there
// is no controller or no popup after Show, otherwise the click stream.
platform::task::Task<std::optional<platform::reactive::Observable<platform::reactive::Unit>>>
ShowFeedbackRequestOf(std::shared_ptr<ui::popup::feedback::FeedbackRequestPopupController> controller) {
    if (controller == nullptr) {
        co_return std::nullopt;
    }
    auto clicks = co_await controller->Show();
    if (controller->Popup() == nullptr) {
        co_return std::nullopt;
    }
    co_return clicks;
}

}  // namespace

// The hooks capture ctx by reference, so the context has to outlive the returned service, which
// the caller owns.
std::unique_ptr<meta::rateus::RateUsService> RateUsModule::Build(GameContext& ctx) {
    using meta::rateus::RateUsService;
    RateUsService::Services services;
    services.OpenPopup = [&ctx] {
        return ShowRateUsPopupOf(
            ctx.Popups().PopupController().CreateController<ui::popup::rateus::RateUsPopupController>());
    };
    // These two are plain pointers taken once, not looked up per call, so the records must already
    // exist here and stay in place as long as the service uses them.
    services.Statistics = &ctx.Parent().Records().IStatisticsDataProvider();
    services.Persistent = &ctx.Parent().Records().UserDataContainer().Persistent();
    // The page address is read from the config at the time of the call, so a config replaced after
    // Build is still honoured; the page opener and the connection checker are fetched now.
    services.Store = std::make_unique<meta::rateus::DesktopRateUs>(
        [&ctx] { return ctx.Parent().RemoteConfig().AppConfigProvider().Config().StorePageUri; },
        ctx.Banners().WebPageOpener(), ctx.Parent().GameServer().ConnectionChecker());
    // Hands out the address of the container's own entry, not a copy, looked up anew on each call.
    services.Config = [&ctx] { return &ctx.Parent().Records().SpecificConfigContainer().RateUs; };
    // Builds a fresh list per call with one entry per promotion and drops the id: a promotion with
    // LevelToActivate 5 becomes its trigger paired with 5.
    services.Promotions = [&ctx] {
        std::vector<RateUsService::PromotionStart> starts;
        for (const auto& [id, promotion] :
             ctx.Parent().Records().SpecificConfigContainer().AllPromotionsParameters()) {
            starts.push_back(RateUsService::PromotionStart{promotion.Trigger, promotion.LevelToActivate});
        }
        return starts;
    };
    services.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    // Element 3 of the given tuple holds the rewards, and gifts without crown rewards are filtered
    // out. Three gifts with 0, 2 and 1 crown rewards give two signals, each without a payload.
    services.CrownRewardsGiven = [&ctx] {
        using Given = ui::rewards::event::EventRewardsPresentation::GiveRewardsValue;
        return ctx.EventRewards()
            .EventRewardsPresentation()
            .GiveRewardsStream()
            .Where([](const Given& given) { return !std::get<3>(given).CrownRewards.empty(); })
            .Select([](const Given&) { return platform::reactive::Unit{}; });
    };
    services.OpenFeedbackRequest = [&ctx] {
        return ShowFeedbackRequestOf(
            ctx.Popups()
                .PopupController()
                .CreateController<ui::popup::feedback::FeedbackRequestPopupController>());
    };
    services.IsHelpDeskEnabled = [&ctx] { return ctx.Parent().Platform().HelpDeskService().IsEnabled(); };
    services.ShowHelpDeskConversation = [&ctx] {
        ctx.Parent().Platform().HelpDeskService().ShowFeedbackConversation();
    };
    services.OpenFeedbackForm = [&ctx] {
        const auto form =
            ctx.Popups().PopupController().CreateController<ui::popup::feedback::FeedbackPopupController>();
        // Unlike the two popup hooks, this one returns nothing to the service, so a form that
        // cannot be created is only logged.
        if (form == nullptr) {
            platform::log::Logger::Error("RateUs> No feedback form can be built in this scene");
            return;
        }
        // The form keeps its controller while it is open.
        form->Show().Forget();
    };
    // The struct is moved, which passes the ownership of the store object on to the service.
    return std::make_unique<RateUsService>(std::move(services));
}

}  // namespace tobrins::startup
