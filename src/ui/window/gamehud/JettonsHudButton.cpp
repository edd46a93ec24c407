#include "ui/window/gamehud/JettonsHudButton.h"

#include "field/view/MarkersContainer.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

void JettonsHudButtonProxy::PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount) {
    if (auto* button = value_.Get()) {
        button->PlayGetJettonsAnimation(amount);
    }
}

JettonsHudButton& JettonsHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    field::view::MarkersContainer::Build(root, "Markers");
    return root.AddComponent<JettonsHudButton>();
}

std::unique_ptr<platform::engine::Behaviour> JettonsHudButton::Clone() const {
    return std::unique_ptr<JettonsHudButton>(new JettonsHudButton(*this));
}

field::view::MarkersContainer* JettonsHudButton::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void JettonsHudButton::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    SetIsInteractable(value.IsInteractable);
    SetAutoTestData(value.AutoTestData);
    if (auto* markers = Markers()) {
        markers->SetValue(value.Marker);
    }
    if (value.Proxy != nullptr) {
        value.Proxy->SetValue(this);
    }
}

void JettonsHudButton::PlayGetJettonsAnimation(const platform::numeric::BigInteger& amount) {
    static_cast<void>(amount);
}

}  // namespace tobrins::ui::window::gamehud
