/*
 * Compares the global current event id with the configured one afresh on each call, keeping no
 * state.
 */
#include "tutorial/nodes/checkers/EventIdChecker.h"

#include <utility>

#include "common/CurrentEvent.h"

namespace tobrins::tutorial {

EventIdChecker::EventIdChecker(std::shared_ptr<const EventIdCheckerData> data)
    : TutorialChecker(std::move(data)) {}

bool EventIdChecker::Check() {
    return common::CurrentEvent::Id() == Data().EventId;
}

}  // namespace tobrins::tutorial
