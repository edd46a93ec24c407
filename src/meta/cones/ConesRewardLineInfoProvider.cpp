/*
 * Builds the payment data for one collected cone, asking the line manager at that moment whether
 * the amount must be cached for the next line.
 */
#include "meta/cones/ConesRewardLineInfoProvider.h"

#include "meta/cones/ConesRewardsManager.h"

namespace tobrins::meta::cones {

userdata::ConesGiverData ConesRewardLineInfoProvider::GetConesData(
    const platform::numeric::BigInteger& coneValue, const std::string& source) const {
    userdata::ConesGiverData data;
    data.Amount = coneValue;
    data.Source = source;
    data.IsWithSound = true;
    data.IsCache = manager_ != nullptr && manager_->IsNeedToCacheCones();
    return data;
}

}  // namespace tobrins::meta::cones
