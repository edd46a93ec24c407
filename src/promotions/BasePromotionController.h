#pragma once

#include <functional>
#include <string>
#include <vector>

#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

// What every promotion controller shares: the mode's promotion configs and the test of a promotion's
// install campaigns.
class BasePromotionController {
public:
    // Whether the player's install campaign is one of the names or in one of the named groups
    // (CampaignsService::IsActive).
    using CampaignCheck = std::function<bool(const std::vector<std::string>& campaignsOrGroups)>;

    BasePromotionController(CampaignCheck isCampaignActive, const PromotionModeConfigs& configs);
    BasePromotionController(const BasePromotionController&) = delete;
    BasePromotionController& operator=(const BasePromotionController&) = delete;
    virtual ~BasePromotionController() = default;

    virtual void Initialize() {}
    virtual void Dispose() {}
    // A promotion with included campaigns needs one of them; one with excluded campaigns needs none.
    virtual bool IsFitByCampaign(const PromotionParametersConfig& config) const;

    // Whether buying the promotion asks for a confirmation first; false when neither the special nor the
    // standard parameters know the id.
    bool NeedToShowConfirmation(const std::string& promotionId, bool& show) const;

protected:
    // The campaign rule alone, whatever a derived controller adds to IsFitByCampaign.
    bool IsFitByCampaignBase(const PromotionParametersConfig& config) const;
    const PromotionModeConfigs& Configs() const { return configs_; }

private:
    CampaignCheck isCampaignActive_;
    const PromotionModeConfigs& configs_;
};

}  // namespace tobrins::promotions
