/*
 * Tests a promotion's include and exclude campaign lists through the check passed in, and looks
 * promotions up by id in the mode's configs. The configs are held by reference, so they must
 * outlive the controller.
 */
#include "promotions/BasePromotionController.h"

#include <utility>

namespace tobrins::promotions {

BasePromotionController::BasePromotionController(CampaignCheck isCampaignActive,
                                                 const PromotionModeConfigs& configs)
    : isCampaignActive_(std::move(isCampaignActive)), configs_(configs) {}

bool BasePromotionController::IsFitByCampaign(const PromotionParametersConfig& config) const {
    return IsFitByCampaignBase(config);
}

// Exclusion wins: a config that includes A and excludes B is refused when both are active. An
// empty include list admits everyone.
bool BasePromotionController::IsFitByCampaignBase(const PromotionParametersConfig& config) const {
    if (!config.IncludedCampaigns.empty() && !isCampaignActive_(config.IncludedCampaigns)) {
        return false;
    }
    return config.ExcludedCampaigns.empty() || !isCampaignActive_(config.ExcludedCampaigns);
}

// The return value tells whether the id is known; the answer itself goes into show, which is
// written on both paths.
bool BasePromotionController::NeedToShowConfirmation(const std::string& promotionId, bool& show) const {
    // The special parameters come first, so an id present in both maps takes its flag from them.
    for (const PromotionsParametersConfig* parameters :
         {&configs_.SpecialPromotionParameters(), &configs_.PromotionParameters()}) {
        if (const auto config = parameters->find(promotionId); config != parameters->end()) {
            show = config->second.ShowConfirmationPopup;
            return true;
        }
    }
    show = false;
    return false;
}

}  // namespace tobrins::promotions
