#pragma once

#include <string>
#include <vector>

#include "promotions/MegaPromotionOpenSource.h"

namespace tobrins::promotions {

// A mega promotion's popup about to be requested: the group offers still on sale and what opened it.
struct MegaPromotionOpenEvent {
    std::string MegaPromotionId;
    std::vector<std::string> PromotionIds;
    MegaPromotionOpenSource Source = MegaPromotionOpenSource::Undefined;

    friend bool operator==(const MegaPromotionOpenEvent&, const MegaPromotionOpenEvent&) = default;
};

}  // namespace tobrins::promotions
