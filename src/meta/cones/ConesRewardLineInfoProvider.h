#pragma once

#include <string>

#include "platform/numeric/BigInteger.h"
#include "userdata/ConesGiverData.h"

namespace tobrins::meta::cones {

class ConesRewardsManager;

// What a collected cone pays: its value, with a sound, set aside for the next line once the running
// line's time is over.
class ConesRewardLineInfoProvider {
public:
    // Without the line manager every cone is paid at once.
    ConesRewardLineInfoProvider() = default;
    explicit ConesRewardLineInfoProvider(const ConesRewardsManager& manager) : manager_(&manager) {}
    ConesRewardLineInfoProvider(const ConesRewardLineInfoProvider&) = delete;
    ConesRewardLineInfoProvider& operator=(const ConesRewardLineInfoProvider&) = delete;
    virtual ~ConesRewardLineInfoProvider() = default;

    // coneValue: the collected cone's Value.
    virtual userdata::ConesGiverData GetConesData(const platform::numeric::BigInteger& coneValue,
                                                  const std::string& source) const;

private:
    const ConesRewardsManager* manager_ = nullptr;
};

}  // namespace tobrins::meta::cones
