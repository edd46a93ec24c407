#pragma once

#include <utility>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "state/GlobalConfigSet.h"

namespace tobrins::startup::test_support {

// Global configs that know two rare item kinds (ObstacleReward, CriticalHitChance) and one
// legendary kind (GeneratorSpeed).
inline state::GlobalConfigSet ItemKinds() {
    state::GlobalConfigSet set;
    for (const common::RareItemType type :
         {common::RareItemType::ObstacleReward, common::RareItemType::CriticalHitChance}) {
        config::RareItemConfig item;
        item.Type = type;
        set.RareItemsConfig->insert_or_assign(type, std::move(item));
    }
    config::LegendaryItemConfig legendary;
    legendary.Type = common::LegendaryItemType::GeneratorSpeed;
    set.LegendaryItemsConfig->insert_or_assign(legendary.Type, std::move(legendary));
    return set;
}

}  // namespace tobrins::startup::test_support
