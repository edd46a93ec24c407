#pragma once

#include "common/LegendaryItemType.h"

namespace tobrins::userdata {
class IMysteryPageResourceProvider;
class IHiddenMagicPointsResourceProvider;
class IMagicLevelResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::balance {

class LegendaryItemsInfoProvider;

// Raises a legendary item one level, paid with mystery pages, for magic points.
class LegendaryItemUpgradeService {
public:
    LegendaryItemUpgradeService(const LegendaryItemsInfoProvider& legendaryItems,
                                userdata::IMysteryPageResourceProvider& mysteryPages,
                                userdata::IMagicLevelResourceProvider& magicLevel,
                                userdata::IHiddenMagicPointsResourceProvider& hiddenMagicPoints);
    LegendaryItemUpgradeService(const LegendaryItemUpgradeService&) = delete;
    LegendaryItemUpgradeService& operator=(const LegendaryItemUpgradeService&) = delete;

    // True when the item was raised; an item at its top level, or short of mystery pages, is
    // refused with nothing changed.
    bool TryUpgradeLegendaryItem(tobrins::common::LegendaryItemType itemType);

private:
    const LegendaryItemsInfoProvider& legendaryItems_;
    userdata::IMysteryPageResourceProvider& mysteryPages_;
    userdata::IMagicLevelResourceProvider& magicLevel_;
    userdata::IHiddenMagicPointsResourceProvider& hiddenMagicPoints_;
};

}  // namespace tobrins::balance
