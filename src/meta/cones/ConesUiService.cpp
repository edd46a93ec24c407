#include "meta/cones/ConesUiService.h"

#include <utility>

#include "meta/cones/IConesPopups.h"

namespace tobrins::meta::cones {

ConesUiService::ConesUiService(ConesRewardsManager& manager,
                               userdata::IUserDataProxy<userdata::ConesUserData>& conesData,
                               userdata::IUserDataProxy<userdata::ConeResource>& cones,
                               const rewards::IUniversalRewardEvaluator& rewards, Reads reads)
    : manager_(&manager),
      conesData_(&conesData),
      cones_(&cones),
      rewards_(&rewards),
      reads_(std::move(reads)) {}

ConesUiService::~ConesUiService() = default;

bool ConesUiService::TryGetViewData(ConesViewData& /*data*/) const {
    return false;
}

platform::task::Task<void> ConesUiService::ShowRewardsPopup() {
    if (popups_ != nullptr) {
        co_await popups_->ShowRewardsPopup();
    }
}

void ConesUiService::ShowHelpPopup() {
    if (popups_ != nullptr) {
        popups_->ShowHelpPopup();
    }
}

void ConesUiService::ShowPremiumPopup() {
    if (popups_ != nullptr) {
        popups_->ShowPremiumPopup();
    }
}

}  // namespace tobrins::meta::cones
