#pragma once

#include <string>

#include "config/ChestRewards.h"
#include "config/ChestState.h"

namespace tobrins::meta::chests {

// The contents of a chest, for the features that pay or queue chests by id: the field's drops and
// the free chests. The chest roller answers it; an unknown id finds a present chest of the same
// kind, and a mode without chests gives empty contents with a log line.
class IChestContentInfo {
public:
    virtual ~IChestContentInfo() = default;

    // One opening, rolled anew on every call and recorded in the chest's drop histories.
    virtual config::ChestRewards GetRewards(const std::string& chestId) = 0;
    // What the chest can give before it is opened.
    virtual config::ChestState GetChestState(const std::string& chestId) = 0;

protected:
    IChestContentInfo() = default;
    IChestContentInfo(const IChestContentInfo&) = default;
    IChestContentInfo& operator=(const IChestContentInfo&) = default;
};

}  // namespace tobrins::meta::chests
