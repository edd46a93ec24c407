/*
 * Pairs a level number with a shaft type and binds both to keys; NotificationsConfig keeps a list
 * of these.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A shaft whose unlock on a level is announced.
struct NotificationShaftConfig {
    std::int32_t Level = 0;
    // The qualified name keeps the type apart from the member of the same name.
    common::ShaftType ShaftType = common::ShaftType::First;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NotificationShaftConfig>& type) {
        type.Name("NotificationShaftConfig")
            .Field("Level", &NotificationShaftConfig::Level, "level")
            .Field("ShaftType", &NotificationShaftConfig::ShaftType, "shaftType");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::NotificationShaftConfig)
