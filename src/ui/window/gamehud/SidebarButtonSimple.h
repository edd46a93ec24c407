#pragma once

#include <memory>
#include <optional>

#include "field/view/Marker.h"
#include "ui/window/gamehud/HudAutoTestData.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::field::view {
class MarkersContainer;
}

namespace tobrins::ui::window::gamehud {

struct SidebarButtonSimpleViewData {
    UnitObserver Clicked;
    std::optional<field::view::Marker::ViewData> Marker;
    bool IsInteractable = true;
    HudAutoTestData AutoTestData;

    friend bool operator==(const SidebarButtonSimpleViewData&, const SidebarButtonSimpleViewData&) = default;
};

// A sidebar button with a badge only (mail, daily tasks, the ruby offer). Parts: "Markers".
class SidebarButtonSimple : public HudButtonBase, public IHudButton<SidebarButtonSimpleViewData> {
public:
    using ViewData = SidebarButtonSimpleViewData;

    static SidebarButtonSimple& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    field::view::MarkersContainer* Markers() const;

protected:
    // Makes the default parts of a simple button on `root`.
    static void BuildParts(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::window::gamehud
