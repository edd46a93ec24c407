#pragma once

#include <map>
#include <string>

#include "common/CardType.h"
#include "common/ShaftType.h"

namespace tobrins::common {

struct CardTypeExtensions {
    // The manager cards and the shaft each one manages; other card kinds have no entry.
    static const std::map<CardType, ShaftType>& CardToShaft();

    // "<member name>Rune", e.g. "WizardRune"; an unknown value is written as its number.
    static std::string ToAnalyticsName(CardType type);
};

}  // namespace tobrins::common
