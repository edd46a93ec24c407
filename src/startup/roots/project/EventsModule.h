/*
 * Owns the services around the game's events and hands them out by reference once BindEvents has
 * built them. The two coolness services, the two rotations, the calendar and the history are
 * inputs of the events service, and all of them can also be asked for on their own. The configs
 * loader and the content adapter have no accessor, because they serve the events service from
 * inside this module.
 */
#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::balance {
class EventInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::events {
class CoolnessService;
class EventsHistory;
class EventsService;
class IEventConfigsLoader;
class IEventContent;
class OldCoolnessService;
}  // namespace tobrins::events
namespace tobrins::state {
class OldRotationService;
class RotationService;
}  // namespace tobrins::state

namespace tobrins::startup {

class ProjectContext;

// The events: the calendar, the history, the coolness, the rotations and the events service.
class EventsModule final {
public:
    explicit EventsModule(ProjectContext& ctx);
    ~EventsModule();
    EventsModule(const EventsModule&) = delete;
    EventsModule& operator=(const EventsModule&) = delete;

    // The content, records and platform modules have to be bound before, since their services are
    // read during the call and not later on demand.
    void BindEvents();

    balance::EventInfoProvider& EventInfoProvider() const {
        return GlobalService(eventInfoProvider_, "EventInfoProvider");
    }
    events::EventsHistory& EventsHistory() const { return GlobalService(eventsHistory_, "EventsHistory"); }
    events::CoolnessService& CoolnessService() const {
        return GlobalService(coolnessService_, "CoolnessService");
    }
    events::OldCoolnessService& OldCoolnessService() const {
        return GlobalService(oldCoolnessService_, "OldCoolnessService");
    }
    state::OldRotationService& OldRotationService() const {
        return GlobalService(oldRotationService_, "OldRotationService");
    }
    state::RotationService& RotationService() const {
        return GlobalService(rotationService_, "RotationService");
    }
    events::EventsService& EventsService() const { return GlobalService(eventsService_, "EventsService"); }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<events::CoolnessService> coolnessService_;
    std::unique_ptr<events::OldCoolnessService> oldCoolnessService_;
    std::unique_ptr<state::OldRotationService> oldRotationService_;
    std::unique_ptr<state::RotationService> rotationService_;
    // Held by interface; the concrete adapter over the addressables is known only to
    // EventsModule.cpp.
    std::unique_ptr<events::IEventConfigsLoader> eventsServiceConfigsLoader_;
    std::unique_ptr<events::IEventContent> eventsServiceContent_;
    std::unique_ptr<events::EventsService> eventsService_;
    std::unique_ptr<events::EventsHistory> eventsHistory_;
    // Built first yet declared last, so the declaration order does not mirror the build order.
    // Plain member destruction would drop the calendar before the events service that was given
    // its address, which is why the end of the run relies on the root's release order.
    std::unique_ptr<balance::EventInfoProvider> eventInfoProvider_;
};

}  // namespace tobrins::startup
