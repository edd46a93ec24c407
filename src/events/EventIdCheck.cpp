/*
 * Refuses an event id in two steps, first by its form as a directory name and then against the
 * reserved names, logging a different error for each.
 */
#include "events/EventIdCheck.h"

#include "common/SaveDirectoryName.h"
#include "platform/log/Logger.h"
#include "userdata/DataDirectoryNames.h"

namespace tobrins::events {

bool EventIdCheck::IsValidDirectoryName(std::string_view eventId, std::string_view operation) {
    if (!common::SaveDirectoryName::IsValid(eventId)) {
        platform::log::Logger::Error("Event id \"{}\" is no valid directory name; refused: {}", eventId,
                                     operation);
        return false;
    }
    // A well-formed name can still be reserved, so passing the first check is not enough.
    if (userdata::DataDirectoryNames::IsReserved(eventId)) {
        platform::log::Logger::Error(
            "Event id \"{}\" names a directory the data directory keeps for itself; refused: {}", eventId,
            operation);
        return false;
    }
    return true;
}

}  // namespace tobrins::events
