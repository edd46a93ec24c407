#pragma once

#include <string_view>

namespace tobrins::events {

// Event ids come from the events config and from the saved event record, and each one names the
// directory of that event's records. Every id passes this gate before a directory named after it
// is read, written or deleted, so that a crafted id ("../x", "/etc", "a/b") never reaches outside
// the save directory, and an id never names one of the data directory's own stores.
struct EventIdCheck {
    // True for an id that may name a save directory ("Main", "Event12"); false, with an error line
    // naming the id and what was refused (`operation`), for any other, and for the names of
    // userdata::DataDirectoryNames.
    static bool IsValidDirectoryName(std::string_view eventId, std::string_view operation);
};

}  // namespace tobrins::events
