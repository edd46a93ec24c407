#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "balance/PortraitViewData.h"

namespace tobrins::balance {

// The portrait of a rare or legendary item: both kinds show their config's name, picture and
// level cap, the item's state and level, and the pages or scrolls gathered towards the next level.
// `info` is the provider's item info (its `Config` and `Item` pointers).
template <class ItemInfo>
PortraitViewData ItemPortraitViewData(const ItemInfo& info, std::int32_t unlockLevel, bool isNewMarkerVisible,
                                      platform::numeric::BigInteger resourceCurrent,
                                      platform::numeric::BigInteger resourceTarget) {
    PortraitViewData model;
    const std::int32_t level = std::max<std::int32_t>(info.Item->Level, 0);
    model.UnlockLevel = unlockLevel;
    model.NameToken = info.Config->NameToken();
    model.Icon = info.Config->Icon();
    model.State = info.Item->State();
    model.Level = level;
    model.IsMaxLevel = level >= info.Config->MaxLevel();
    model.IsLockedTextVisible = true;
    model.LockedTextToken = "CardLockedText";
    model.ResourceCurrent = std::move(resourceCurrent);
    model.ResourceTarget = std::move(resourceTarget);
    model.IsNewMarkerVisible = isNewMarkerVisible;
    model.IsClickable = true;
    return model;
}

}  // namespace tobrins::balance
