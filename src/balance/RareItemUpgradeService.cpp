/*
 * Carries out one upgrade of a rare item. The info provider supplies the player's record and the
 * price of the next level; only if that price can be paid are the level, scrolls, crystals, magic
 * points and hidden magic points changed, all within the same call.
 */
#include "balance/RareItemUpgradeService.h"

#include "balance/RareItemsInfoProvider.h"
#include "platform/log/Logger.h"
#include "userdata/CrystalResource.h"
#include "userdata/HiddenMagicPointsResource.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHiddenMagicPointsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/RareItemResource.h"

namespace tobrins::balance {

RareItemUpgradeService::RareItemUpgradeService(
    const RareItemsInfoProvider& rareItems, userdata::ICrystalResourceProvider& crystals,
    userdata::IMagicLevelResourceProvider& magicLevel,
    userdata::IHiddenMagicPointsResourceProvider& hiddenMagicPoints)
    : rareItems_(rareItems),
      crystals_(crystals),
      magicLevel_(magicLevel),
      hiddenMagicPoints_(hiddenMagicPoints) {}

bool RareItemUpgradeService::TryUpgradeRareItem(tobrins::common::RareItemType itemType) {
    const RareItemsInfoProvider::RareItemInfo info = rareItems_.GetItemData(itemType);
    // Taken before the level changes, because the price is that of the level after the current
    // one: an item at level 3 pays what level 4 lists.
    const RareItemUpgradeInfo upgrade = rareItems_.GetUpgradeInfo(info);
    if (!upgrade.IsUpgradeAvailable()) {
        return false;
    }
    // The pointer leads to the player's own record, so the changes below are made in place.
    userdata::RareItemResource& item = *info.Item;
    item.Level = item.Level.Get() + 1;
    item.DecrementWithRedraw(upgrade.ScrollsPrice, false);
    crystals_.CrystalResource().DecrementWithRedraw(upgrade.CrystalsPrice, false);
    magicLevel_.MagicLevelResource().AsMagicPoints().IncrementWithRedraw(upgrade.RewardMagicPoints, false);
    userdata::HiddenMagicPointsResource& hidden = hiddenMagicPoints_.HiddenMagicPointsResource();
    hidden.IncrementWithoutRedraw(upgrade.HiddenMagicPoints);
    platform::log::Logger::Log("Hidden Magic Points: {}", hidden.Value().ToString());
    return true;
}

}  // namespace tobrins::balance
