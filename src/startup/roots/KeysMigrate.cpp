#include "startup/roots/KeysMigrate.h"

#include "common/EventType.h"
#include "events/EventsService.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::startup {

KeysMigrate::KeysMigrate(userdata::IKeyResourceProvider& keyResourceProvider,
                         const events::EventsService& eventsService)
    : keyResourceProvider_(keyResourceProvider), eventsService_(eventsService) {}

void KeysMigrate::Migrate() {
    try {
        auto& proxy = keyResourceProvider_.KeyResource();
        if (proxy.ReadOnly().Data().IsAlreadyMigrate) {
            return;
        }
        // The record has no event id until the events feature has loaded it: without it the event
        // the keys belong to is unknown.
        const userdata::EventData& event = eventsService_.EventData();
        if (!event.EventId.has_value()) {
            return;
        }
        userdata::KeyResource& keys = proxy.ReadWrite();
        if (!keys.Migrate() && events::EventsService::CurrentEventId() == CandyEventWithLostKeys &&
            event.LoadedEventType == common::EventType::Candy) {
            const auto first = keys.KeysByLevel.find(userdata::KeyResource::FirstLevelNumber);
            if (first != keys.KeysByLevel.end()) {
                first->second = keys.Value();
            }
        }
        keys.IsAlreadyMigrate = true;
        proxy.ForceSave();
    } catch (...) {
        // Nothing here may stop the start-up; the flag stays unset, so the next start tries again.
    }
}

}  // namespace tobrins::startup
