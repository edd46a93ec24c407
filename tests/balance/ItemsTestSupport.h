#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::balance::test_support {

// The item containers of the player's global resources, as the global container hands them out.
class GlobalItems final : public userdata::IRareItemsResourceProvider,
                          public userdata::ILegendaryItemsResourceProvider {
public:
    explicit GlobalItems(state::GlobalUserDataContainer& global) : global_(global) {}

    userdata::RareItemsContainer& RareItemsContainer() override {
        return global_.GlobalResources().ReadWrite().RareItems;
    }
    userdata::LegendaryItemsContainer& LegendaryItemsContainer() override {
        return global_.GlobalResources().ReadWrite().LegendaryItems;
    }

private:
    state::GlobalUserDataContainer& global_;
};

// Records that were never loaded and item configs of the fixture's own:
//   rare ObstacleReward and CriticalHitChance, levels 0..2 with bonuses 0, 0.1, 0.2 (CriticalHitChance
//   0, 0.125, 0.375), upgrades to level 1 for 10 scrolls and 100 crystals, to level 2 for 20 and 200;
//   legendary GeneratorSpeed, levels 0..1, bonuses 0 and 0.5, the upgrade for 30 mystery pages.
class ItemsFixture : public userdata::test_support::SaverFixture {
protected:
    using BigInteger = platform::numeric::BigInteger;

    ItemsFixture() {
        state::GlobalConfigSet set;
        for (auto [type, bonus1, bonus2] :
             {std::tuple{common::RareItemType::ObstacleReward, 0.1f, 0.2f},
              std::tuple{common::RareItemType::CriticalHitChance, 0.125f, 0.375f}}) {
            config::RareItemConfig item;
            item.Type = type;
            item.RandomScrollFormula = "weight";
            item.Levels = {{0, 0, 0, 0.0f, 0}, {10, 100, 5, bonus1, 2}, {20, 200, 6, bonus2, 3}};
            set.RareItemsConfig->insert_or_assign(type, std::move(item));
        }
        config::LegendaryItemConfig legendary;
        legendary.Type = common::LegendaryItemType::GeneratorSpeed;
        legendary.Levels = {{0, 0, 0.0f, 0}, {30, 7, 0.5f, 1}};
        set.LegendaryItemsConfig->insert_or_assign(legendary.Type, std::move(legendary));
        set.ItemsUnlockConfig->Entries = {{12, {common::RareItemType::ObstacleReward}, {}},
                                          {4, {common::RareItemType::CriticalHitChance}, {}}};
        set.ItemsAndMagicConfig->MaxScrollsHistoryLength = 3;
        globalConfigs_.ReplaceConfigs(std::move(set));
    }

    userdata::GlobalResourcesData& Resources() { return global_.GlobalResources().ReadWrite(); }
    // The player's rare item at that level (-1 locked, 0 not found, 1 and above found).
    userdata::RareItemResource& HoldRare(common::RareItemType type, std::int32_t level,
                                         std::int64_t scrolls = 0) {
        userdata::RareItemResource& item = Resources().RareItems.GetItemSafe(type);
        item.Level = level;
        item.SetValue(BigInteger(scrolls));
        return item;
    }

    platform::log::ScopedLogCapture log_;
    state::GlobalConfigContainer globalConfigs_;
    state::SpecificConfigContainer specificConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    GlobalItems items_{global_};
};

}  // namespace tobrins::balance::test_support
