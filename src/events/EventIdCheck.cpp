#include "events/EventIdCheck.h"

#include "common/SaveDirectoryName.h"
#include "platform/log/Logger.h"

namespace tobrins::events {

bool EventIdCheck::IsValidDirectoryName(std::string_view eventId, std::string_view operation) {
    if (common::SaveDirectoryName::IsValid(eventId)) {
        return true;
    }
    platform::log::Logger::Error("Event id \"{}\" is no valid directory name; refused: {}", eventId,
                                 operation);
    return false;
}

}  // namespace tobrins::events
