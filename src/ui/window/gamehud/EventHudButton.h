/*
 * Declares the event button and the value that drives it: a lockable button that takes its whole
 * look and its click handlers in one SetValue.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "field/view/Marker.h"
#include "ui/window/gamehud/HudButtonLabel.h"
#include "ui/window/gamehud/HudButtonLockable.h"

namespace tobrins::platform::ui {
class Image;
}
namespace tobrins::ui::common {
class ProxyTarget;
}

namespace tobrins::ui::window::gamehud {

struct EventHudButtonViewData {
    bool IsUnlocked = false;
    bool IsSelected = false;
    std::string IconSpriteName;
    HudButtonLabel::ViewData Label;
    UnitObserver Clicked;
    NodeObserver LockClicked;
    std::optional<field::view::Marker::ViewData> Marker;
    // May be null, in which case SetValue sets no target. Equality compares the pointer, so two
    // separate targets with equal content make the values differ.
    std::shared_ptr<common::ProxyTarget> Emitter;

    friend bool operator==(const EventHudButtonViewData&, const EventHudButtonViewData&) = default;
};

// The live event's button of the bottom panel. Parts: "Unlocked" holding the event's "Icon",
// "Locked", "Balloon", "Label" (a caption), "SelectedBackground" and "Marker".
class EventHudButton : public HudButtonLockable {
public:
    using ViewData = EventHudButtonViewData;

    static EventHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Fields left at their defaults are applied too: a default value gives a locked, unselected
    // button.
    void SetValue(const ViewData& value);

    platform::ui::Image* Icon() const;
    HudButtonLabel* Label() const;
    platform::engine::GameObject* SelectedBackground() const;
    field::view::Marker* Marker() const;
};

}  // namespace tobrins::ui::window::gamehud
