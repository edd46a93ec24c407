#pragma once

#include <memory>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/EventIdCheckerData.h"

namespace tobrins::tutorial {

// Passes while the current event id is EventId, compared as exact strings.
class EventIdChecker final : public TutorialChecker<EventIdCheckerData> {
public:
    explicit EventIdChecker(std::shared_ptr<const EventIdCheckerData> data);

    bool Check() override;
};

}  // namespace tobrins::tutorial
