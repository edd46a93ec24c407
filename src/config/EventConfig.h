#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "common/EventType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One live event of the application's calendar.
struct EventConfig {
    std::string Id;
    // The theme whose assets the event uses.
    common::EventType ResourceId = common::EventType::Main;
    // The player level from which the event is offered.
    std::int32_t AvailabilityLevel = 0;
    // Unix seconds.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    friend bool operator==(const EventConfig&, const EventConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventConfig>& type) {
        type.Name("EventConfig")
            .Field("Id", &EventConfig::Id, "id")
            .Field("ResourceId", &EventConfig::ResourceId, "resourceId")
            .With(platform::json::EnumAsName{})
            .Field("AvailabilityLevel", &EventConfig::AvailabilityLevel, "availabilityLevel")
            .Field("StartDate", &EventConfig::StartDate, "startDate")
            .Field("EndDate", &EventConfig::EndDate, "endDate");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventConfig)
