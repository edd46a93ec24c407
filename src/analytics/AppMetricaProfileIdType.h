#pragma once

#include <cstdint>

namespace tobrins::analytics {

// Which id the metrics back end gets as the player's profile id.
enum class AppMetricaProfileIdType : std::int32_t {
    UseDeviceId = 0,
    // The attribution SDK's id of the install.
    UseExternalId = 1,
};

}  // namespace tobrins::analytics
