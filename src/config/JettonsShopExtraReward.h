#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "config/ContentConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// An extra reward of the jettons shop and the jettons it is tied to.
struct JettonsShopExtraReward {
    std::int32_t Jettons = 0;
    ContentConfig Reward;

    friend bool operator==(const JettonsShopExtraReward&, const JettonsShopExtraReward&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<JettonsShopExtraReward>& type) {
        type.Name("JettonsShopExtraReward")
            .Field("Jettons", &JettonsShopExtraReward::Jettons, "jettons")
            .Field("Reward", &JettonsShopExtraReward::Reward, "reward");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::JettonsShopExtraReward)
