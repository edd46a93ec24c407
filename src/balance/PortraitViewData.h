#pragma once

#include <cstdint>
#include <string>

#include "platform/numeric/BigInteger.h"
#include "userdata/LockingState.h"

namespace tobrins::balance {

// What a card or item portrait shows: how far the player has come with it, its level and the
// copies (or points) held towards the next one. The info providers make it, the portrait views
// draw it. Views compare it by identity, never by value.
class PortraitViewData {
public:
    PortraitViewData() = default;
    virtual ~PortraitViewData() = default;
    PortraitViewData(const PortraitViewData&) = default;
    PortraitViewData& operator=(const PortraitViewData&) = default;

    userdata::LockingState State = userdata::LockingState::Locked;
    // 0 before the first copy.
    std::int32_t Level = 0;
    // Zero-based player level at which it unlocks.
    std::int32_t UnlockLevel = 0;
    bool IsLockedTextVisible = false;
    std::string LockedTextToken;
    std::string NameToken;
    // Sprite name of the picture.
    std::string Icon;
    bool IsMaxLevel = false;
    bool IsNewMarkerVisible = false;
    bool IsClickable = false;
    platform::numeric::BigInteger ResourceCurrent;
    platform::numeric::BigInteger ResourceTarget;

    bool IsUpgradableAndEnoughCards() const {
        return ResourceCurrent >= ResourceTarget && !IsMaxLevel && State == userdata::LockingState::Found;
    }
    virtual bool IsUpgradeVisible() const { return IsUpgradableAndEnoughCards(); }
    bool IsNeedShadow() const { return State != userdata::LockingState::Found || Level == 0; }
};

}  // namespace tobrins::balance
