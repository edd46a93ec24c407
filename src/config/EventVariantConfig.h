#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>

#include "common/BigIntExtensions.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One difficulty variant of a live event: the magic-point band it serves and the names of the
// config variants it picks. A copy is kept in the saved event record.
struct EventVariantConfig {
    std::string ComplexityId = "0";
    platform::numeric::BigInteger MagicPointsMin{0};
    platform::numeric::BigInteger MagicPointsMax{0};
    std::optional<std::string> ShaftAutomateConfigName;
    // Selects the event's level list.
    std::optional<std::string> LevelConfigName;
    std::optional<std::string> EventRatingConfigName;
    std::optional<std::string> GatesOnLevelsConfigName;
    std::optional<std::string> ShaftBonusLevelsConfigName;

    // The band as people read it (both bounds as readable amounts, joined by " - "); written
    // for them, never read back.
    std::string Name() const {
        return common::BigIntExtensions::ToReadable(MagicPointsMin) + " - " +
               common::BigIntExtensions::ToReadable(MagicPointsMax);
    }

    // The variant as JSON text, the form log lines show it in.
    std::string ToJson() const { return platform::json::ToJson(*this); }

    friend bool operator==(const EventVariantConfig&, const EventVariantConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventVariantConfig>& type) {
        type.Name("EventVariantConfig")
            .Field("ComplexityId", &EventVariantConfig::ComplexityId, "complexityId")
            .Field("MagicPointsMin", &EventVariantConfig::MagicPointsMin, "magicPointsMin")
            .Field("MagicPointsMax", &EventVariantConfig::MagicPointsMax, "magicPointsMax")
            .Field("ShaftAutomateConfigName", &EventVariantConfig::ShaftAutomateConfigName,
                   "shaftAutomateConfigName")
            .Field("LevelConfigName", &EventVariantConfig::LevelConfigName, "levelConfigName")
            .Field("EventRatingConfigName", &EventVariantConfig::EventRatingConfigName,
                   "eventRatingConfigName")
            .Field("GatesOnLevelsConfigName", &EventVariantConfig::GatesOnLevelsConfigName,
                   "gatesOnLevelsConfigName")
            .Field("ShaftBonusLevelsConfigName", &EventVariantConfig::ShaftBonusLevelsConfigName,
                   "shaftBonusLevelsConfigName")
            .Property("Name", [](const EventVariantConfig& config) { return config.Name(); });
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventVariantConfig)
