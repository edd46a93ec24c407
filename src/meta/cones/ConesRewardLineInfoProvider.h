#pragma once

#include <string>

#include "platform/numeric/BigInteger.h"
#include "userdata/ConesGiverData.h"

namespace tobrins::meta::cones {

// What a collected cone pays.
//
// Declared here with what the field's drops use; the reward line that may ask for the cones to be
// cached comes with the cones. Until then every cone is paid at once.
class ConesRewardLineInfoProvider {
public:
    ConesRewardLineInfoProvider() = default;
    ConesRewardLineInfoProvider(const ConesRewardLineInfoProvider&) = delete;
    ConesRewardLineInfoProvider& operator=(const ConesRewardLineInfoProvider&) = delete;
    virtual ~ConesRewardLineInfoProvider() = default;

    // coneValue: the collected cone's Value.
    virtual userdata::ConesGiverData GetConesData(const platform::numeric::BigInteger& coneValue,
                                                  const std::string& source) const {
        return {coneValue, source, false};
    }
};

}  // namespace tobrins::meta::cones
