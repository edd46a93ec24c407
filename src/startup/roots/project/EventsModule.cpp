/*
 * Builds the event services in dependency order from the content, records and platform modules.
 * The calendar and the history feed the coolness services, the old coolness feeds the old
 * rotation, and both rotations feed the content adapter. All of this meets in one dependencies
 * struct that is moved into the events service. The events service and the two coolness services
 * refer to each other, so that circle is closed by a last step after construction.
 */
#include "startup/roots/project/EventsModule.h"

#include "balance/EventInfoProvider.h"
#include "common/SecondTickerService.h"
#include "events/CoolnessService.h"
#include "events/EventsHistory.h"
#include "events/EventsService.h"
#include "events/IEventConfigsLoader.h"
#include "events/IEventContent.h"
#include "events/OldCoolnessService.h"
#include "startup/roots/EventsServiceConfigsLoader.h"
#include "startup/roots/EventsServiceContent.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"
#include "state/UserDataContainer.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/RotationData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

// Keeps only the reference to the root. The other modules are first read in BindEvents, so they
// need not be bound when this object is constructed.
EventsModule::EventsModule(ProjectContext& ctx) : ctx_(ctx) {}

EventsModule::~EventsModule() = default;

void EventsModule::BindEvents() {
    // The calendar comes before the events service that reads it, and the history before the
    // coolness that reads it.
    eventInfoProvider_ = std::make_unique<balance::EventInfoProvider>(
        ctx_.Content().GlobalAppConfigsContainer(), ctx_.Records().GlobalUserDataContainer());
    eventsHistory_ =
        std::make_unique<events::EventsHistory>(ctx_.Records().IICoolnessDataProvider(), EventInfoProvider());
    coolnessService_ = std::make_unique<events::CoolnessService>(
        EventsHistory(), ctx_.Records().GlobalUserDataContainer(), ctx_.Records().GlobalConfigContainer());
    oldCoolnessService_ = std::make_unique<events::OldCoolnessService>(
        EventsHistory(), ctx_.Records().GlobalUserDataContainer(), ctx_.Records().GlobalUserDataContainer(),
        ctx_.Records().GlobalConfigContainer());
    // Has to follow the old coolness service, which it takes as an argument; the newer rotation
    // below takes no coolness at all.
    oldRotationService_ = std::make_unique<state::OldRotationService>(
        ctx_.Records().GlobalConfigContainer(), ctx_.Records().GlobalUserDataContainer().RotationData(),
        OldCoolnessService());
    rotationService_ = std::make_unique<state::RotationService>(
        ctx_.Records().GlobalConfigContainer(), ctx_.Records().GlobalUserDataContainer().RotationData());
    eventsServiceConfigsLoader_ = std::make_unique<startup::EventsServiceConfigsLoader>(
        ctx_.Content().AddressablesService(), ctx_.Records().GlobalUserDataContainer());
    // Takes both rotations, so it comes after them.
    eventsServiceContent_ = std::make_unique<startup::EventsServiceContent>(
        ctx_.Content().AddressablesService(), ctx_.Content().GlobalAppConfigsContainer(), RotationService(),
        OldRotationService());
    {
        // The struct carries plain addresses of objects owned here or by other modules. The events
        // service does not own them, so they have to stay alive for as long as it uses them.
        events::EventsServiceDependencies dependencies;
        dependencies.Calendar = eventInfoProvider_.get();
        dependencies.Persistent = &ctx_.Records().UserDataContainer().Persistent();
        dependencies.Crowns = &ctx_.Records().ICrownResourceProvider();
        dependencies.Statistics = &ctx_.Records().IStatisticsDataProvider();
        dependencies.Saver = &ctx_.Platform().UserDataSaver();
        dependencies.ConfigsLoader = eventsServiceConfigsLoader_.get();
        // Filled with the stream itself rather than the address of the ticker service.
        dependencies.SecondPassedStream = ctx_.Platform().SecondTickerService().SecondPassedStream();
        dependencies.Keys = &ctx_.Records().IKeyResourceProvider();
        dependencies.Mechanics = &ctx_.Records().GlobalUserDataContainer();
        dependencies.BalanceVersion = &ctx_.Records().GlobalUserDataContainer().BalanceVersionData();
        dependencies.Rotation = &ctx_.Records().IRotationDataProvider();
        dependencies.GlobalResources = &ctx_.Records().GlobalUserDataContainer().GlobalResources();
        dependencies.GlobalRecords = &ctx_.Records().GlobalUserDataContainer();
        dependencies.FirstEnter = &ctx_.Records().UserDataContainer().FirstEnter();
        dependencies.Content = eventsServiceContent_.get();
        dependencies.Coolness = coolnessService_.get();
        dependencies.OldCoolness = oldCoolnessService_.get();
        // Tells only that the template holds a non-empty address, not that the server answers. An
        // empty address gives false.
        dependencies.HasRatingServer = !ctx_.RootTemplate().GameServerUri.empty();
        eventsService_ = std::make_unique<events::EventsService>(std::move(dependencies));
    }
    // The second half of the circle: the events service already received both coolness services
    // above, and they can get it only now that it exists. Without these two calls they would be
    // left without their events service.
    coolnessService_->SetDependency(EventsService());
    oldCoolnessService_->SetDependency(EventsService());
}

}  // namespace tobrins::startup
