#pragma once

#include <string>

#include "promotions/PriceType.h"

namespace tobrins::promotions {

struct PriceTypeExtension {
    // The rich-text prefix of a price of this kind: a ruby sprite for gems, nothing otherwise.
    static std::string GetTextIcon(PriceType type) {
        return type == PriceType::Gems ? "<sprite name=ruby>  " : std::string();
    }
};

}  // namespace tobrins::promotions
