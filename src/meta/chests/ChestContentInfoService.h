#pragma once

#include <string>

#include "config/ChestRewards.h"

namespace tobrins::meta::chests {

// The contents of chests, rolled from their configs.
//
// Declared here with what the field reads; the service itself comes with the chests. An
// implementation answers an unknown id with empty contents and a log line.
class ChestContentInfoService {
public:
    virtual ~ChestContentInfoService() = default;

    // Rolled anew on every call.
    virtual config::ChestRewards GetRewards(const std::string& chestId) = 0;

protected:
    ChestContentInfoService() = default;
    ChestContentInfoService(const ChestContentInfoService&) = default;
    ChestContentInfoService& operator=(const ChestContentInfoService&) = default;
};

}  // namespace tobrins::meta::chests
