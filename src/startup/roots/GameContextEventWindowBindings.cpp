#include "startup/roots/GameContext.h"

#include <memory>
#include <utility>

#include "balance/EventInfoProvider.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "platform/log/Logger.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/events/CollectAllKeyPopupController.h"
#include "ui/popup/events/ExitEventPopupController.h"
#include "ui/popup/events/FieldNotClearedPopupController.h"
#include "ui/popup/events/IExitEventPopupController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/events/EventPresentationWindowController.h"
#include "ui/window/events/IEventPresentationWindowController.h"
#include "userdata/GlobalResourcesData.h"

namespace tobrins::startup {

void GameContext::BindEventWindows() {
    using ui::window::events::EventPresentationWindowController;
    using ui::window::events::IEventPresentationWindowController;
    auto presentation = [this] {
        events::EventsService& events = EventsService();
        EventPresentationWindowController::Services services{
            WindowController(),
            PopupController(),
            EventInfoProvider(),
            events.EventStateUpdatedStream(),
            [&events] { return events.AvailableEventId(); },
            [this]() -> const config::EventGlobalConfig* {
                return AddressablesService().EventGlobalConfig().get();
            },
            // The event jettons mechanic is not built: it stays locked.
            [] { return true; },
            [this] { return GlobalUserDataContainer().GlobalResources().ReadOnly().EventJettons.Value(); },
            [this] { return EventRewardConfigsProvider().AllKeysIndexes(); },
            {},
            [&events] { events.RunEvent(events.AvailableEventId(), events.AvailableEventType()); }};
        return std::make_shared<EventPresentationWindowController>(std::move(services));
    };
    windowControllerFactory_->Register<IEventPresentationWindowController>(presentation);
    windowControllerFactory_->RegisterEvent<IEventPresentationWindowController>(presentation);

    namespace popups = ui::popup::events;
    auto& factory = *popupControllerFactory_;
    factory.Register<popups::IExitEventPopupController>([this] {
        events::EventsService& events = EventsService();
        return std::make_shared<popups::ExitEventPopupController>(popups::ExitEventPopupController::Services{
            PopupController(), EventInfoProvider(), [&events] { return events.AvailableEventId(); },
            [&events] { events.RunMainEvent(); }});
    });
    factory.Register<popups::CollectAllKeyPopupController>(
        [this] { return std::make_shared<popups::CollectAllKeyPopupController>(PopupController()); });
    factory.Register<popups::FieldNotClearedPopupController>(
        [this] { return std::make_shared<popups::FieldNotClearedPopupController>(PopupController()); });
}

}  // namespace tobrins::startup
