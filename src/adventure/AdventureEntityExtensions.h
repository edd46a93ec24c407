#pragma once

#include <string>

#include "adventure/AdventureEntity.h"
#include "adventure/AdventureEntityState.h"
#include "common/EntityType.h"
#include "config/UniversalRewardType.h"

namespace tobrins::adventure {

class AdventureEntityExtensions {
public:
    // The reward kind a cell of this type holds; any other type (the gate too) is logged and gives
    // None.
    static config::UniversalRewardType ToUniversalRewardType(const AdventureEntity& entity);
    static config::UniversalRewardType ToUniversalRewardType(common::EntityType type);
    // The type's or state's name for log lines, its number when it has none.
    static std::string TypeName(common::EntityType type);
    static std::string StateName(AdventureEntityState state);
};

}  // namespace tobrins::adventure
