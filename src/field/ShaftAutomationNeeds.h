#pragma once

#include <vector>

#include "balance/IShaftAutomationNeeds.h"

namespace tobrins::field {

class Field;
class ShaftAutomationInfoCalculator;

// The balance's view of the shafts' automation needs: the field's shafts, each asked of the HUD's
// automation rules at every call.
class ShaftAutomationNeeds final : public balance::IShaftAutomationNeeds {
public:
    ShaftAutomationNeeds(const Field& field, const ShaftAutomationInfoCalculator& automationInfo);
    ShaftAutomationNeeds(const ShaftAutomationNeeds&) = delete;
    ShaftAutomationNeeds& operator=(const ShaftAutomationNeeds&) = delete;

    std::vector<balance::ShaftAutomationNeed> ShaftsOnField() const override;

private:
    const Field& field_;
    const ShaftAutomationInfoCalculator& automationInfo_;
};

}  // namespace tobrins::field
