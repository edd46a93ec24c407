#pragma once

#include <string>
#include <vector>

#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class PromotionModeConfigs;

// What the mega popup asks of a mega promotion's config: the offers still on sale and its
// background.
class MegaPromotionsInfoProvider {
public:
    MegaPromotionsInfoProvider(const PromotionModeConfigs& configs,
                               const userdata::IUserDataProxy<PromotionsData>& promotions);
    MegaPromotionsInfoProvider(const MegaPromotionsInfoProvider&) = delete;
    MegaPromotionsInfoProvider& operator=(const MegaPromotionsInfoProvider&) = delete;

    // The group's offers in config order, without those that closed (for whatever reason), as they
    // stand now; none for an unknown mega promotion.
    std::vector<std::string> GetPromotions(const std::string& megaPromotionId) const;
    // Empty for an unknown mega promotion.
    std::string GetBackgroundSpriteName(const std::string& megaPromotionId) const;

private:
    const PromotionModeConfigs& configs_;
    const userdata::IUserDataProxy<PromotionsData>& promotions_;
};

}  // namespace tobrins::promotions
