#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "config/NotificationShaftConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The unlocks that are announced: the levels and the shafts on their levels.
struct NotificationsConfig {
    std::vector<std::int32_t> Levels;
    std::vector<NotificationShaftConfig> Shafts;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NotificationsConfig>& type) {
        type.Name("NotificationsConfig")
            .Field("Levels", &NotificationsConfig::Levels, "levels")
            .Field("Shafts", &NotificationsConfig::Shafts, "shafts");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::NotificationsConfig)
