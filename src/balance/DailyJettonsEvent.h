#pragma once

#include <string>

#include "balance/DailyJettonsFeature.h"
#include "config/EnumName.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// One daily jetton reward taken: how many jettons and by which feature.
struct DailyJettonsEvent {
    platform::numeric::BigInteger Reward;
    DailyJettonsFeature Feature = DailyJettonsFeature::Undefined;

    friend bool operator==(const DailyJettonsEvent&, const DailyJettonsEvent&) = default;

    // "DailyJettonsEvent { Reward = 5, Feature = MiniGame }"
    std::string ToString() const {
        return "DailyJettonsEvent { Reward = " + Reward.ToString() +
               ", Feature = " + config::EnumName::Of(Feature) + " }";
    }
};

}  // namespace tobrins::balance
