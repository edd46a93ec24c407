/*
 * Carries out one upgrade as a single sequence: the info provider looks up the item and prices the
 * step, then the item's level, the mystery pages, the magic points and the hidden magic points are
 * changed in turn. The affordability check comes before the first change, which is what lets a
 * refusal leave everything as it was.
 */
#include "balance/LegendaryItemUpgradeService.h"

#include "balance/LegendaryItemsInfoProvider.h"
#include "platform/log/Logger.h"
#include "userdata/HiddenMagicPointsResource.h"
#include "userdata/IHiddenMagicPointsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/LegendaryItemResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"

namespace tobrins::balance {

LegendaryItemUpgradeService::LegendaryItemUpgradeService(
    const LegendaryItemsInfoProvider& legendaryItems, userdata::IMysteryPageResourceProvider& mysteryPages,
    userdata::IMagicLevelResourceProvider& magicLevel,
    userdata::IHiddenMagicPointsResourceProvider& hiddenMagicPoints)
    : legendaryItems_(legendaryItems),
      mysteryPages_(mysteryPages),
      magicLevel_(magicLevel),
      hiddenMagicPoints_(hiddenMagicPoints) {}

bool LegendaryItemUpgradeService::TryUpgradeLegendaryItem(tobrins::common::LegendaryItemType itemType) {
    const LegendaryItemsInfoProvider::LegendaryItemInfo info = legendaryItems_.GetItemData(itemType);
    // A copy taken before the level changes. For an item at level 2 it holds the price and rewards
    // of the level 3 entry; asked for after the raise, it would describe level 4.
    const LegendaryItemUpgradeInfo upgrade = legendaryItems_.GetUpgrade(info);
    if (!upgrade.IsUpgradeAvailable()) {
        return false;
    }
    userdata::LegendaryItemResource& item = *info.Item;
    item.Level = item.Level.Get() + 1;
    mysteryPages_.MysteryPageResource().DecrementWithRedraw(upgrade.MysteryPagesPrice, false);
    magicLevel_.MagicLevelResource().AsMagicPoints().IncrementWithRedraw(upgrade.RewardMagicPoints, false);
    userdata::HiddenMagicPointsResource& hidden = hiddenMagicPoints_.HiddenMagicPointsResource();
    hidden.IncrementWithoutRedraw(upgrade.HiddenMagicPoints);
    platform::log::Logger::Log("Hidden Magic Points: {}", hidden.Value().ToString());
    return true;
}

}  // namespace tobrins::balance
