/*
 * Builds a sidebar button whose one default part is the badge container, and passes click handler,
 * interactability, test data and marker on to it from a single record.
 */
#include "ui/window/gamehud/SidebarButtonSimple.h"

#include "field/view/MarkersContainer.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

// Kept apart from Build so that a derived button can put the same parts on a root it made itself.
void SidebarButtonSimple::BuildParts(platform::engine::GameObject& root) {
    field::view::MarkersContainer::Build(root, "Markers");
}

SidebarButtonSimple& SidebarButtonSimple::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    BuildParts(root);
    return root.AddComponent<SidebarButtonSimple>();
}

std::unique_ptr<platform::engine::Behaviour> SidebarButtonSimple::Clone() const {
    return std::unique_ptr<SidebarButtonSimple>(new SidebarButtonSimple(*this));
}

field::view::MarkersContainer* SidebarButtonSimple::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void SidebarButtonSimple::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    // Set from every record, so a button disabled by one record is enabled again by the next one
    // that leaves the default true.
    SetIsInteractable(value.IsInteractable);
    SetAutoTestData(value.AutoTestData);
    if (auto* markers = Markers()) {
        markers->SetValue(value.Marker);
    }
}

}  // namespace tobrins::ui::window::gamehud
