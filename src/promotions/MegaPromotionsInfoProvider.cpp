/*
 * Answers lookups about one mega promotion by joining its config with the closed promotions in the
 * saved record, reading both afresh on each call and caching nothing.
 */
#include "promotions/MegaPromotionsInfoProvider.h"

#include "promotions/MegaPromotionConfig.h"
#include "promotions/PromotionModeConfigs.h"

namespace tobrins::promotions {

// Both arguments are kept as references, so they must outlive this object.
MegaPromotionsInfoProvider::MegaPromotionsInfoProvider(
    const PromotionModeConfigs& configs, const userdata::IUserDataProxy<PromotionsData>& promotions)
    : configs_(configs), promotions_(promotions) {}

std::vector<std::string> MegaPromotionsInfoProvider::GetPromotions(const std::string& megaPromotionId) const {
    std::vector<std::string> onSale;
    const auto config = configs_.MegaPromotions.find(megaPromotionId);
    if (config == configs_.MegaPromotions.end()) {
        return onSale;
    }
    // Only closed standard promotions are consulted. With offers A, B and C and B closed, the
    // result is A, C.
    const auto& closed = promotions_.ReadOnly().AllClosedStandardPromotions();
    for (const std::string& id : config->second.Promotions) {
        if (!closed.contains(id)) {
            onSale.push_back(id);
        }
    }
    return onSale;
}

std::string MegaPromotionsInfoProvider::GetBackgroundSpriteName(const std::string& megaPromotionId) const {
    const auto config = configs_.MegaPromotions.find(megaPromotionId);
    return config == configs_.MegaPromotions.end() ? std::string() : config->second.BackgroundSpriteName;
}

}  // namespace tobrins::promotions
