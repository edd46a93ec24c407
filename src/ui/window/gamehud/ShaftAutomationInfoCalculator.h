#pragma once

#include "ui/window/gamehud/ShaftAutomationInfo.h"

namespace tobrins::field {
class Shaft;
}

namespace tobrins::ui::window::gamehud {

// Works out whether and how a shaft can be automated.
//
// Declared here with what the shaft bonus-level choice asks; the requirement rules come with the
// shaft automation popup.
class ShaftAutomationInfoCalculator {
public:
    virtual ~ShaftAutomationInfoCalculator() = default;

    // IsAutomated for an automated shaft; else the requirement of its type at its step, the card
    // that would meet it, and whether that card is there (or can be upgraded to it now).
    virtual ShaftAutomationInfo CalculateShaftAutomationInfo(const field::Shaft& shaft) const = 0;

protected:
    ShaftAutomationInfoCalculator() = default;
    ShaftAutomationInfoCalculator(const ShaftAutomationInfoCalculator&) = default;
    ShaftAutomationInfoCalculator& operator=(const ShaftAutomationInfoCalculator&) = default;
};

}  // namespace tobrins::ui::window::gamehud
