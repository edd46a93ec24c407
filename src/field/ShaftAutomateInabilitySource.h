#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "common/ShaftType.h"
#include "promotions/IShaftAutomateInabilitySource.h"

namespace tobrins::balance {
class CardInfoProvider;
}

namespace tobrins::field {

class Field;
class ShaftAutomationInfoCalculator;
struct ShaftAutomateRequirementsConfig;

// Answers the promotions what a shaft of the field lacks for its automation: the card its
// requirement at the player's level names and the copies and elixir still missing for it. A
// missing shaft, requirement list or level entry answers none and is logged once per kind and
// level.
class ShaftAutomateInabilitySource final : public promotions::IShaftAutomateInabilitySource {
public:
    // requirements: the mode's config, filled in place on a reload.
    ShaftAutomateInabilitySource(const Field& field, const ShaftAutomateRequirementsConfig& requirements,
                                 const ShaftAutomationInfoCalculator& calculator,
                                 const balance::CardInfoProvider& cardInfo);

    std::optional<Inability> FindInability(common::ShaftType type, std::int32_t levelIndex) const override;

private:
    std::optional<Inability> Find(common::ShaftType type, std::int32_t levelIndex) const;
    void LogOnce(const std::string& problem) const;

    const Field& field_;
    const ShaftAutomateRequirementsConfig& requirements_;
    const ShaftAutomationInfoCalculator& calculator_;
    const balance::CardInfoProvider& cardInfo_;
    mutable std::set<std::string> logged_;
};

}  // namespace tobrins::field
