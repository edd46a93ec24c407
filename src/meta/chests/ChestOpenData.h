#pragma once

#include "common/ChestSource.h"
#include "config/ChestConfig.h"
#include "config/ChestRewards.h"

namespace tobrins::meta::chests {

// One opened chest, as the chest service announces it once its contents are the player's: the
// chest's config, the whole contents granted (bonus included) and where the chest came from.
struct ChestOpenData {
    config::ChestConfig ChestConfig;
    config::ChestRewards ChestRewards;
    common::ChestSource ChestSource{};

    // A mode's chests are told apart by their id: two rows of one id are one chest.
    friend bool operator==(const ChestOpenData& left, const ChestOpenData& right) {
        return left.ChestConfig.Id == right.ChestConfig.Id && left.ChestRewards == right.ChestRewards &&
               left.ChestSource == right.ChestSource;
    }
};

}  // namespace tobrins::meta::chests
