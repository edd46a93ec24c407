#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ContentConfig.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A weekly reward that the hammers of daily tasks pay for.
struct HammersRewardConfig : ContentConfig {
    static constexpr std::string_view EntryLogFeature = "DailyTasks";

    // Hammers the player must have collected to claim it.
    std::int32_t Hammers = 0;

    // A reward without a kind would pay gems; it is left out instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const HammersRewardConfig&, const HammersRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HammersRewardConfig>& type) {
        type.Name("HammersRewardConfig")
            .Base<ContentConfig>()
            .Field("Hammers", &HammersRewardConfig::Hammers, "hammers");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::HammersRewardConfig)
