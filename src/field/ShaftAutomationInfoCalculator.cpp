/*
 * Derives a shaft's automation info from its flags, the requirement for its type and level, the
 * player's cards and the automation unlock. CalculateShaftAutomationInfo settles automated and
 * inactive shafts first, then has FindRequirement pick the entry and CheckRequirement compare it
 * with the held cards. The unlock is applied last and can hide whatever button state came out.
 * TryGetRequiredCardId answers from the card config alone, without the player's record. Nothing
 * about a shaft is cached; just the sets of problems already logged persist between calls.
 */
#include "field/ShaftAutomationInfoCalculator.h"

#include <cstddef>

#include "balance/CardInfoProvider.h"
#include "config/CardConfig.h"
#include "field/ICardsResourceProvider.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "platform/log/Logger.h"
#include "userdata/CardContainer.h"
#include "userdata/IMechanicsDataProvider.h"

namespace tobrins::field {

namespace {

// Built on the first call and shared by all calculators from then on.
const platform::log::FeatureLog& ShaftAutomationInfoCalculatorLog() {
    static const platform::log::FeatureLog log("ShaftAutomate");
    return log;
}

// The smithy works from the first level on, so it needs no entry in the requirements config.
constexpr ShaftAutomateRequirementConfig kSmithyRequirement{tobrins::common::RarityType::Common, 1};

// A card that is not in the player's record cannot be there, so it counts as locked.
constexpr std::int32_t kLockedCardLevel = -1;

}  // namespace

// Addresses are stored, not copies, so the five objects must outlive the calculator.
ShaftAutomationInfoCalculator::ShaftAutomationInfoCalculator(
    const field::ShaftAutomateRequirementsConfig& requirements,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent, const ICardsResourceProvider& cards,
    const balance::CardInfoProvider& cardInfo, userdata::IMechanicsDataProvider& mechanics)
    : requirements_(&requirements),
      persistent_(&persistent),
      cards_(&cards),
      cardInfo_(&cardInfo),
      mechanics_(&mechanics) {}

ShaftAutomationInfo ShaftAutomationInfoCalculator::CalculateShaftAutomationInfo(const Shaft& shaft) const {
    // The wiring is tested before persistent_ is dereferenced for the player's level.
    if (!IsWired()) {
        return {};
    }
    return CalculateShaftAutomationInfo(shaft, persistent_->ReadOnly().Level());
}

ShaftAutomationInfo ShaftAutomationInfoCalculator::CalculateShaftAutomationInfo(const Shaft& shaft,
                                                                                std::int32_t level) const {
    ShaftAutomationInfo info;
    if (!IsWired()) {
        return info;
    }
    const tobrins::common::ShaftType type = shaft.Type();
    const bool isSmithy = type == tobrins::common::ShaftType::Smithy;

    // An automated shaft keeps this state whatever the unlock says, as it returns before that
    // test. IsLevelRequirementMet stays false here and says nothing about the card.
    if (shaft.IsAutomated()) {
        info.VisualState = AutomateButtonVisualState::IsAutomated;
        if (isSmithy) {
            return info;
        }
        // The card is still named, so that its upgrades can be offered; the level is not judged.
        if (const auto* requirement = FindRequirement(type, level)) {
            const CheckResult check = CheckRequirement(type, *requirement);
            info.IsRarityRequirementMet = check.IsRarityRequirementMet;
            info.Requirement = *requirement;
            info.RequiredCardId = check.CardId;
        }
        return info;
    }
    // An inactive shaft keeps the default info, so its button is hidden and no requirement is
    // looked up or reported missing. The smithy goes on even when inactive.
    if (!isSmithy && !shaft.IsActivated()) {
        return info;
    }

    // The smithy's fixed entry bypasses FindRequirement, so its absence from the config is not
    // logged as an error.
    const ShaftAutomateRequirementConfig* requirement =
        isSmithy ? &kSmithyRequirement : FindRequirement(type, level);
    if (requirement == nullptr) {
        info.VisualState = AutomateButtonVisualState::CantBeAutomated;
    } else {
        const CheckResult check = CheckRequirement(type, *requirement);
        info.VisualState = check.State;
        // A failed check is softened when the card of the required rarity could be raised to the
        // needed level; the button then points to the upgrade.
        if (info.VisualState == AutomateButtonVisualState::CantBeAutomated &&
            cardInfo_->CanBeUpgradedToLevel(check.CardId, requirement->Level)) {
            info.VisualState = AutomateButtonVisualState::CanBeAutomatedAfterCardUpgrade;
        }
        info.IsLevelRequirementMet = check.IsLevelRequirementMet;
        info.IsRarityRequirementMet = check.IsRarityRequirementMet;
        info.Requirement = *requirement;
        info.RequiredCardId = check.CardId;
    }
    // Just the button state is overwritten. The flags, the requirement and the card id stay filled
    // for callers that need them while the mechanic is locked.
    if (!isSmithy && !mechanics_->MechanicsData().ReadOnly().IsAutomationMechanicUnlocked()) {
        info.VisualState = AutomateButtonVisualState::Hidden;
    }
    return info;
}

bool ShaftAutomationInfoCalculator::TryGetRequiredCardId(tobrins::common::ShaftType type,
                                                         tobrins::common::RarityType rarity,
                                                         std::string& id) const {
    if (!IsWired()) {
        return false;
    }
    // The first card of the rarity decides. If its id is empty the answer is false; if no card
    // matches, id is left untouched.
    for (const config::CardConfig& card : cardInfo_->GetCardsForShaft(type)) {
        if (card.Rarity == rarity) {
            id = card.Id;
            return !id.empty();
        }
    }
    return false;
}

const ShaftAutomateRequirementConfig* ShaftAutomationInfoCalculator::FindRequirement(
    tobrins::common::ShaftType type, std::int32_t level) const {
    const auto& requirements = *requirements_;
    const auto found = requirements.find(type);
    const bool hasType = found != requirements.end();
    // The level is used as an index from 0: with 5 entries, levels 0 to 4 are found and level 5 is
    // missing. The pointer leads into the config's own list, so callers copy the entry instead of
    // keeping the address.
    if (hasType && level >= 0 && static_cast<std::size_t>(level) < found->second.size()) {
        return &found->second[static_cast<std::size_t>(level)];
    }
    // One report for each pair of type and level, since this runs again on every redraw.
    if (loggedMissingRequirements_.emplace(type, level).second) {
        if (hasType) {
            ShaftAutomationInfoCalculatorLog().Error(
                "No automation requirement for the shaft {} at the player level {} (the config has {}); "
                "the shaft cannot be automated",
                Shaft::TypeName(type), level, found->second.size());
        } else {
            ShaftAutomationInfoCalculatorLog().Error(
                "No automation requirements for the shaft {}; the shaft cannot be automated",
                Shaft::TypeName(type));
        }
    }
    return nullptr;
}

ShaftAutomationInfoCalculator::CheckResult ShaftAutomationInfoCalculator::CheckRequirement(
    tobrins::common::ShaftType type, const ShaftAutomateRequirementConfig& requirement) const {
    // The cards come by rarity from Common up, so the check passes at the first card from the
    // required rarity upward whose own level reaches the required one; when it fails, the level
    // flag is that of the last card.
    CheckResult check;
    // Example: the second rarity at level 3 is required and the held levels are 5, 2 and 4. The
    // first card has the level but comes before the rarity; the second sets CardId and the rarity
    // flag but is too low; the third passes. CardId still names the second card.
    for (const config::CardConfig& card : cardInfo_->GetCardsForShaft(type)) {
        const std::int32_t cardLevel = HeldCardLevel(card.Id);
        const bool isRequiredRarity = card.Rarity == requirement.Rarity;
        if (isRequiredRarity) {
            check.CardId = card.Id;
        }
        check.IsLevelRequirementMet = cardLevel >= requirement.Level;
        // The rarity flag stays set once reached, unlike the level flag, which is judged anew for
        // each card. That is what lets a higher rarity stand in.
        check.IsRarityRequirementMet = check.IsRarityRequirementMet || isRequiredRarity;
        if (check.IsLevelRequirementMet && check.IsRarityRequirementMet) {
            check.State = AutomateButtonVisualState::CanBeAutomated;
            break;
        }
    }
    return check;
}

std::int32_t ShaftAutomationInfoCalculator::HeldCardLevel(const std::string& id) const {
    const userdata::CardContainer& cards = cards_->CardReadOnly();
    if (cards.ContainsKey(id)) {
        return cards[id].GetLevel();
    }
    if (loggedMissingCards_.insert(id).second) {
        ShaftAutomationInfoCalculatorLog().Error(
            "The card {} is not in the player's cards; it counts as locked", id);
    }
    // At -1 the card fails even a requirement of level 0, which is the level an entry has by
    // default.
    return kLockedCardLevel;
}

}  // namespace tobrins::field
