/*
 * Declares the wheel button and the record that describes its whole visible state and its click
 * handlers. SetValue applies a complete record, so a caller changes one detail by passing a full
 * record again.
 */
#pragma once

#include <memory>
#include <optional>

#include "field/view/Marker.h"
#include "ui/window/gamehud/HudButtonLabel.h"
#include "ui/window/gamehud/HudButtonLockable.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::field::view {
class MarkersContainer;
}

namespace tobrins::ui::window::gamehud {

struct WheelHudButtonViewData {
    bool IsUnlocked = false;
    UnitObserver Clicked;
    NodeObserver LockClicked;
    // None is a valid value and is passed on to the markers container as it is.
    std::optional<field::view::Marker::ViewData> Marker;
    HudButtonLabel::ViewData Label;

    // Compares member by member, the observers included: two records with the same label but
    // different Clicked observers are not equal.
    friend bool operator==(const WheelHudButtonViewData&, const WheelHudButtonViewData&) = default;
};

// The wheel of fortune's sidebar button, locked until the wheel unlocks. Parts: "Unlocked",
// "Locked", "Balloon", "Label" (a caption) and "Markers".
class WheelHudButton : public HudButtonLockable, public IHudButton<WheelHudButtonViewData> {
public:
    using ViewData = WheelHudButtonViewData;

    static WheelHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    HudButtonLabel* Label() const;
    field::view::MarkersContainer* Markers() const;
};

}  // namespace tobrins::ui::window::gamehud
