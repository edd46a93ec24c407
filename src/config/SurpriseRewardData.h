#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/UniversalRewardType.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One reward of the portal surprise, as configured per surprise level and reward index.
struct SurpriseRewardData {
    static constexpr std::string_view EntryLogFeature = "Surprise";

    UniversalRewardType Type = UniversalRewardType::Gem;
    common::RarityType Rarity = common::RarityType::Common;
    std::string Id;
    platform::numeric::BigInteger Value;
    std::string Slot;
    common::RareItemType Scroll = common::RareItemType::Undefined;

    // A reward without a kind would pay gems; it is left out of the config instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const SurpriseRewardData&, const SurpriseRewardData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SurpriseRewardData>& type) {
        type.Name("SurpriseRewardData")
            .Field("Type", &SurpriseRewardData::Type, "type")
            .Field("Rarity", &SurpriseRewardData::Rarity, "rarity")
            .Field("Id", &SurpriseRewardData::Id, "id")
            .Field("Value", &SurpriseRewardData::Value, "value")
            .Field("Slot", &SurpriseRewardData::Slot, "slot")
            .Field("Scroll", &SurpriseRewardData::Scroll, "scroll");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::SurpriseRewardData)
