#pragma once

#include <string>
#include <vector>

#include "meta/rewards/ResourceGiver.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop::testing {

// Keeps each payout of gems as "amount source"; pays nothing.
class RecordingHardGiver final : public meta::rewards::ResourceGiver {
public:
    void GiveHard(const userdata::ResourceGiverData& data) override {
        given.push_back(data.Amount.ToString() + " " + data.Source);
    }
    std::vector<std::string> given;
};

}  // namespace tobrins::shop::testing
