#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "common/RarityType.h"
#include "common/ShaftType.h"
#include "field/ShaftAutomateRequirementConfig.h"
#include "field/ShaftAutomationInfo.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::userdata {
class IMechanicsDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::field {

class ICardsResourceProvider;
struct ShaftAutomateRequirementsConfig;

class Shaft;

// Works out whether and how a shaft can be automated: the card requirement of its type at the
// player's level, the card that would meet it, and whether that card is there or can be upgraded
// to it now. One per game scene; it keeps nothing but which broken entries it has logged.
//
// The shaft overload is virtual so that the services drawing the automate buttons can be tested
// with a calculator that answers set states.
class ShaftAutomationInfoCalculator {
public:
    // requirements: the mode's config, filled in place on a reload. persistent: the mode's record
    // (the player's level).
    ShaftAutomationInfoCalculator(const field::ShaftAutomateRequirementsConfig& requirements,
                                  userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                  const ICardsResourceProvider& cards,
                                  const balance::CardInfoProvider& cardInfo,
                                  userdata::IMechanicsDataProvider& mechanics);
    virtual ~ShaftAutomationInfoCalculator() = default;
    ShaftAutomationInfoCalculator(const ShaftAutomationInfoCalculator&) = delete;
    ShaftAutomationInfoCalculator& operator=(const ShaftAutomationInfoCalculator&) = delete;

    // At the player's current level.
    virtual ShaftAutomationInfo CalculateShaftAutomationInfo(const Shaft& shaft) const;
    // At a given 0-based player level. A level or shaft type the requirements config has no entry
    // for is logged once and leaves the shaft CantBeAutomated without a requirement (Hidden while
    // the mechanic is locked, IsAutomated when it already is).
    ShaftAutomationInfo CalculateShaftAutomationInfo(const Shaft& shaft, std::int32_t level) const;

    // The first card of the shaft type, by rarity from Common up, whose rarity is the given one;
    // true when there is one with a non-empty id.
    bool TryGetRequiredCardId(tobrins::common::ShaftType type, tobrins::common::RarityType rarity,
                              std::string& id) const;

protected:
    // For test doubles that answer CalculateShaftAutomationInfo(shaft) themselves; the other
    // members of such a double answer as for a shaft without cards.
    ShaftAutomationInfoCalculator() = default;

private:
    struct CheckResult {
        AutomateButtonVisualState State = AutomateButtonVisualState::CantBeAutomated;
        bool IsLevelRequirementMet = false;
        bool IsRarityRequirementMet = false;
        std::string CardId;
    };

    bool IsWired() const { return requirements_ != nullptr; }
    // The requirement of a type other than the smithy at the level; none, logged once, when the
    // config lacks it.
    const ShaftAutomateRequirementConfig* FindRequirement(tobrins::common::ShaftType type,
                                                          std::int32_t level) const;
    CheckResult CheckRequirement(tobrins::common::ShaftType type,
                                 const ShaftAutomateRequirementConfig& requirement) const;
    // The card's level in the player's record; a card missing there counts as locked (logged once).
    std::int32_t HeldCardLevel(const std::string& id) const;

    const field::ShaftAutomateRequirementsConfig* requirements_ = nullptr;
    userdata::IUserDataProxy<userdata::PersistentData>* persistent_ = nullptr;
    const ICardsResourceProvider* cards_ = nullptr;
    const balance::CardInfoProvider* cardInfo_ = nullptr;
    userdata::IMechanicsDataProvider* mechanics_ = nullptr;

    // So that a broken entry, asked about on every redraw of the buttons, is reported once.
    mutable std::set<std::pair<tobrins::common::ShaftType, std::int32_t>> loggedMissingRequirements_;
    mutable std::set<std::string> loggedMissingCards_;
};

}  // namespace tobrins::field
