#pragma once

#include <memory>
#include <optional>

#include "field/view/Marker.h"
#include "ui/window/gamehud/HudButtonLockable.h"

namespace tobrins::ui::common {
class ProxyTarget;
}

namespace tobrins::ui::window::gamehud {

struct BottomHudButtonViewData {
    // The button's window is open and active.
    bool IsSelected = false;
    bool IsUnlocked = false;
    std::optional<field::view::Marker::ViewData> Marker;
    UnitObserver Clicked;
    NodeObserver LockClicked;
    // A fly-to target this button takes over; none leaves the targets as they are.
    std::shared_ptr<common::ProxyTarget> Emitter;

    friend bool operator==(const BottomHudButtonViewData&, const BottomHudButtonViewData&) = default;
};

// A tab button of the bottom panel (shop, cards, magic level). Parts: "Unlocked", "Locked",
// "Balloon", "SelectedBackground" (shown while its window is open) and "Marker".
class BottomHudButton : public HudButtonLockable {
public:
    using ViewData = BottomHudButtonViewData;

    static BottomHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);

    platform::engine::GameObject* SelectedBackground() const;
    field::view::Marker* Marker() const;
};

}  // namespace tobrins::ui::window::gamehud
