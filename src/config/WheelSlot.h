#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/LocaleArgument.h"
#include "config/UniversalRewardType.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One slot of the fortune wheel (known to its users as WheelConfig::WheelSlot).
struct WheelSlot {
    static constexpr std::string_view EntryLogFeature = "Wheel";

    std::int32_t Index = 0;
    UniversalRewardType Type = UniversalRewardType::Gem;
    // The amount as a formula text.
    std::string Value;
    float Weight = 0;

    // The slot's sprite name; empty for kinds the wheel draws no icon for.
    std::string IconKey() const;
    // The slot's text with the arguments filled in (the first argument is the amount).
    std::string Description(const common::LocaleArguments& arguments) const;

    // A slot without a reward kind would pay gems; it is left out instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const WheelSlot&, const WheelSlot&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WheelSlot>& type) {
        type.Name("WheelSlot")
            .Field("Index", &WheelSlot::Index, "index")
            .Field("Type", &WheelSlot::Type, "type")
            .Field("Value", &WheelSlot::Value, "value")
            .Field("Weight", &WheelSlot::Weight, "weight");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::WheelSlot)
