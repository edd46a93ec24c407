#pragma once

#include "platform/reflect/ExternType.h"

#include "config/JettonsEntityType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The jettons that field entities earn in an event, by kind of entity.
struct EventJettonsConfig {
    platform::json::OrderedMap<JettonsEntityType, platform::numeric::BigInteger> Income;

    friend bool operator==(const EventJettonsConfig&, const EventJettonsConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventJettonsConfig>& type) {
        type.Name("EventJettonsConfig").Field("Income", &EventJettonsConfig::Income, "income");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventJettonsConfig)
