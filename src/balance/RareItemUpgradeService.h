#pragma once

#include "common/RareItemType.h"

namespace tobrins::userdata {
class ICrystalResourceProvider;
class IHiddenMagicPointsResourceProvider;
class IMagicLevelResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::balance {

class RareItemsInfoProvider;

// Raises a rare item one level, paid with its scrolls and crystals, for magic points.
class RareItemUpgradeService {
public:
    RareItemUpgradeService(const RareItemsInfoProvider& rareItems,
                           userdata::ICrystalResourceProvider& crystals,
                           userdata::IMagicLevelResourceProvider& magicLevel,
                           userdata::IHiddenMagicPointsResourceProvider& hiddenMagicPoints);
    RareItemUpgradeService(const RareItemUpgradeService&) = delete;
    RareItemUpgradeService& operator=(const RareItemUpgradeService&) = delete;

    // True when the item was raised; an item at its top level, or short of scrolls or crystals, is
    // refused with nothing changed.
    bool TryUpgradeRareItem(tobrins::common::RareItemType itemType);

private:
    const RareItemsInfoProvider& rareItems_;
    userdata::ICrystalResourceProvider& crystals_;
    userdata::IMagicLevelResourceProvider& magicLevel_;
    userdata::IHiddenMagicPointsResourceProvider& hiddenMagicPoints_;
};

}  // namespace tobrins::balance
