/*
 * Switches a HUD button between its locked and unlocked look and routes the click by the same
 * flag: unlocked goes to the base class's receiver, locked to the lock receiver. The base's touch
 * check has already passed by then.
 */
#include "ui/window/gamehud/HudButtonLockable.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::window::gamehud {

// The lock state is copied but the lock receiver is not, just as the base leaves out its click
// receiver.
HudButtonLockable::HudButtonLockable(const HudButtonLockable& other)
    : HudButtonBase(other), isUnlocked_(other.isUnlocked_) {}

std::unique_ptr<platform::engine::Behaviour> HudButtonLockable::Clone() const {
    return std::unique_ptr<HudButtonLockable>(new HudButtonLockable(*this));
}

void HudButtonLockable::SetIsUnlocked(bool isUnlocked) {
    isUnlocked_ = isUnlocked;
    if (auto* unlocked = Owner().FindChild("Unlocked")) {
        unlocked->SetActive(isUnlocked);
    }
    if (auto* locked = Owner().FindChild("Locked")) {
        locked->SetActive(!isUnlocked);
    }
}

// Falls back to the button's own object, so a lock receiver gets a node even without that part.
platform::engine::GameObject* HudButtonLockable::BalloonRoot() const {
    platform::engine::GameObject* balloon = Owner().FindChild("Balloon");
    return balloon != nullptr ? balloon : &Owner();
}

void HudButtonLockable::OnButtonClickInternal() {
    if (isUnlocked_) {
        HudButtonBase::OnButtonClickInternal();
        return;
    }
    lockClicked_.OnNext(BalloonRoot());
}

}  // namespace tobrins::ui::window::gamehud
