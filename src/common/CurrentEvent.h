#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tobrins::common {

// Which mode runs now, by its event id ("Main" for the main game). A mode record's directory is
// named after the current event id, so the id is read every time a path is built, never kept.
class CurrentEvent {
public:
    static constexpr std::string_view MainEventId = "Main";

    static const std::string& Id() { return IdStorage(); }
    static bool IsMainMode() { return Id() == MainEventId; }

    // Switched by the reload around a change of mode, while saving is locked.
    static void SetId(std::string eventId) { IdStorage() = std::move(eventId); }

private:
    static std::string& IdStorage() {
        static std::string eventId(MainEventId);
        return eventId;
    }
};

}  // namespace tobrins::common
