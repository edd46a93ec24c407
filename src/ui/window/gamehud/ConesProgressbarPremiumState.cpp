/*
 * Builds the multiplier mark hidden, then shows or hides it as a whole through its root object.
 */
#include "ui/window/gamehud/ConesProgressbarPremiumState.h"

#include "common/UILocale.h"
#include "platform/ui/Text.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

ConesProgressbarPremiumState& ConesProgressbarPremiumState::Build(platform::engine::GameObject& parent,
                                                                  const char* name) {
    platform::engine::GameObject& root = hudparts::Node(parent, name, {80.0f, 40.0f});
    platform::engine::GameObject& text = hudparts::Node(root, "Multiplier", {80.0f, 36.0f});
    auto& label = text.AddComponent<platform::ui::Text>();
    label.SetRaycastTarget(false);
    label.SetFontSize(28.0f);
    text.AddComponent<tobrins::common::UILocale>().Token = "ConesProgressbar_Multiplier";
    // Stays hidden until Activate, so the text isn't seen before it has its parameter.
    root.SetActive(false);
    return root.AddComponent<ConesProgressbarPremiumState>();
}

tobrins::common::UILocale* ConesProgressbarPremiumState::ConesMultiplier() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "Multiplier");
}

void ConesProgressbarPremiumState::Activate(const std::string& multiplier) {
    // The parameter goes in before the object turns on, so an earlier multiplier doesn't show
    // again. Without the text the mark still turns on.
    if (auto* text = ConesMultiplier()) {
        text->SetParams({multiplier});
    }
    Owner().SetActive(true);
}

// Nothing is reset here, as the next Activate sets the multiplier anew.
void ConesProgressbarPremiumState::Disable() {
    Owner().SetActive(false);
}

}  // namespace tobrins::ui::window::gamehud
