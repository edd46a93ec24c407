#pragma once

#include <string>

#include "config/ChestRewards.h"
#include "config/ChestState.h"

namespace tobrins::meta::chests {

// The contents of chests, rolled from their configs.
//
// Declared here with what the field and the free chests read; the rolling itself comes with the
// chests. An implementation answers an unknown id with empty contents and a log line; until the
// chests feature is there, every chest is empty.
class ChestContentInfoService {
public:
    ChestContentInfoService() = default;
    virtual ~ChestContentInfoService() = default;

    // Rolled anew on every call.
    virtual config::ChestRewards GetRewards(const std::string& /*chestId*/) { return {}; }
    // What the chest would show before it is opened. Until the chests feature answers it, an
    // empty state.
    virtual config::ChestState GetChestState(const std::string& /*chestId*/) { return {}; }

protected:
    ChestContentInfoService(const ChestContentInfoService&) = default;
    ChestContentInfoService& operator=(const ChestContentInfoService&) = default;
};

}  // namespace tobrins::meta::chests
