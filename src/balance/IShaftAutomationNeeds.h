#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tobrins::balance {

// Where one shaft of the field stands towards its automation, as the bonus-level formula choice
// weighs it.
struct ShaftAutomationNeed {
    bool IsAutomated = false;
    // The card, and its level, that the automation of a shaft not yet automated asks for; empty and
    // 0 for an automated one.
    std::string RequiredCardId;
    std::int32_t RequiredCardLevel = 0;
};

// The automation needs of the shafts of the loaded level. The game HUD's automation rules answer
// them.
class IShaftAutomationNeeds {
public:
    virtual ~IShaftAutomationNeeds() = default;

    // One entry per shaft on the field but the smithy, in the field's order.
    virtual std::vector<ShaftAutomationNeed> ShaftsOnField() const = 0;

protected:
    IShaftAutomationNeeds() = default;
    IShaftAutomationNeeds(const IShaftAutomationNeeds&) = default;
    IShaftAutomationNeeds& operator=(const IShaftAutomationNeeds&) = default;
};

}  // namespace tobrins::balance
