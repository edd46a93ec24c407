#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/CurrentEvent.h"
#include "config/EventVariantConfig.h"
#include "events/EventState.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "userdata/EventData.h"

namespace tobrins::events {

// The live-event state as far as the player's records need it: which mode runs now (kept by
// common::CurrentEvent, which the records read) and the record of the running event.
class EventsService {
public:
    static constexpr std::string_view MainEventId = common::CurrentEvent::MainEventId;

    static const std::string& CurrentEventId() { return common::CurrentEvent::Id(); }
    static bool IsMainMode() { return common::CurrentEvent::IsMainMode(); }

    // Switched by the reload around a change of mode, while saving is locked.
    static void SetCurrentEventId(std::string eventId) { common::CurrentEvent::SetId(std::move(eventId)); }

    // The record of the running or last live event ("event.json"). This service owns the one object;
    // the events feature loads it at its start and saves it through the saver.
    userdata::EventData& EventData() { return eventData_; }
    const userdata::EventData& EventData() const { return eventData_; }

    // The running event's difficulty variant, whose LevelConfigName selects the event's level list;
    // none until a variant is chosen.
    const std::optional<config::EventVariantConfig>& Variant() const { return eventData_.Variant; }

    // The level saved in the persistent record of the available live event, at which keys are
    // counted; 0, the answer for a record that cannot be read, until the live events read it.
    std::int32_t EventLevel() const { return 0; }

    // The live events' state; no event is available until the live events say otherwise.
    platform::reactive::ReadOnlyReactiveProperty<EventState> EventStateUpdatedStream() const {
        return eventState_;
    }
    void SetEventState(EventState state) { eventState_.SetValue(state); }

private:
    userdata::EventData eventData_;
    platform::reactive::ReactiveProperty<EventState> eventState_{EventState::NoAvailableEvents};
};

}  // namespace tobrins::events
