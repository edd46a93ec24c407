#pragma once

#include <memory>

#include "ui/window/gamehud/HudButtonBase.h"

namespace tobrins::ui::window::gamehud {

// A HUD button that unlocks with the player's progress. Parts: "Unlocked" and "Locked", its two
// looks, and "Balloon", the node a lock's explanation shows at. A click on the locked button
// reports that node on LockClicked instead of a click.
class HudButtonLockable : public HudButtonBase {
public:
    HudButtonLockable() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    bool IsUnlocked() const { return isUnlocked_; }
    void SetIsUnlocked(bool isUnlocked);
    const NodeObserver& LockClicked() const { return lockClicked_; }
    void SetLockClicked(NodeObserver lockClicked) { lockClicked_ = std::move(lockClicked); }

    platform::engine::GameObject* BalloonRoot() const;

protected:
    HudButtonLockable(const HudButtonLockable& other);

    void OnButtonClickInternal() override;

private:
    bool isUnlocked_ = false;
    NodeObserver lockClicked_;
};

}  // namespace tobrins::ui::window::gamehud
