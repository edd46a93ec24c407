#pragma once

#include "config/VudovoravCollectorResourceType.h"

namespace tobrins::config {

struct VudovoravCollectorResourceTypeExtensions {
    static bool IsBooster(VudovoravCollectorResourceType type) {
        return type == VudovoravCollectorResourceType::TimeBoost ||
               type == VudovoravCollectorResourceType::SpeedBoost ||
               type == VudovoravCollectorResourceType::MagnetBoost;
    }

    static bool IsCoin(VudovoravCollectorResourceType type) {
        return type == VudovoravCollectorResourceType::Coins ||
               type == VudovoravCollectorResourceType::MegaCoins;
    }

    // Everything that is neither a coin nor a booster, values outside the enumeration included.
    static bool IsRewardResource(VudovoravCollectorResourceType type) {
        return !IsCoin(type) && !IsBooster(type);
    }
};

}  // namespace tobrins::config
