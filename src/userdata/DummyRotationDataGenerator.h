#pragma once

#include <memory>
#include <string>

#include "userdata/DetachedGlobalRecords.h"

namespace tobrins::userdata {

// Made-up players for the offline config check that are in one given rotation of every event.
class DummyRotationDataGenerator {
public:
    // Fresh records whose last issued rotation is `rotation` for every event type they list.
    std::shared_ptr<DetachedGlobalRecords> Generate(const std::string& rotation) const;
};

}  // namespace tobrins::userdata
