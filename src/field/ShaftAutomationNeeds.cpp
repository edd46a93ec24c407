/*
 * Builds a fresh list of which shafts on the field still need a card to be automated, keeping
 * nothing between calls. Each listed shaft becomes one entry that pairs its automated flag with
 * the card and card level the calculator names at the player's current level.
 */
#include "field/ShaftAutomationNeeds.h"

#include <utility>

#include "common/ShaftType.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfo.h"
#include "field/ShaftAutomationInfoCalculator.h"

namespace tobrins::field {

ShaftAutomationNeeds::ShaftAutomationNeeds(const Field& field,
                                           const ShaftAutomationInfoCalculator& automationInfo)
    : field_(field), automationInfo_(automationInfo) {}

std::vector<balance::ShaftAutomationNeed> ShaftAutomationNeeds::ShaftsOnField() const {
    std::vector<balance::ShaftAutomationNeed> needs;
    for (const auto& shaft : field_.GetAll<Shaft>()) {
        // Smithies and empty slots get no entry, so the result can be shorter than the field's
        // shaft list.
        if (shaft == nullptr || shaft->Type() == common::ShaftType::Smithy) {
            continue;
        }
        balance::ShaftAutomationNeed need;
        need.IsAutomated = shaft->IsAutomated();
        // An automated shaft asks for nothing, so its rules are not consulted.
        if (!need.IsAutomated) {
            const ShaftAutomationInfo info = automationInfo_.CalculateShaftAutomationInfo(*shaft);
            need.RequiredCardId = info.RequiredCardId;
            need.RequiredCardLevel = info.Requirement.Level;
        }
        needs.push_back(std::move(need));
    }
    return needs;
}

}  // namespace tobrins::field
