#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tobrins::events {

// The live-event state as far as the player's records need it: which mode runs now. A mode
// record's directory is named after the current event id, so the id is read every time a path is
// built, never kept.
class EventsService {
public:
    static constexpr std::string_view MainEventId = "Main";

    static const std::string& CurrentEventId() { return CurrentEventIdStorage(); }
    static bool IsMainMode() { return CurrentEventId() == MainEventId; }

    // Switched by the reload around a change of mode, while saving is locked.
    static void SetCurrentEventId(std::string eventId) { CurrentEventIdStorage() = std::move(eventId); }

private:
    static std::string& CurrentEventIdStorage() {
        static std::string eventId(MainEventId);
        return eventId;
    }
};

}  // namespace tobrins::events
