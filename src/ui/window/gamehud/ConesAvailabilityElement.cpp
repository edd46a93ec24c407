/*
 * Keeps two pictures in one spot and shows one at a time, starting with the "NoCones" one.
 */
#include "ui/window/gamehud/ConesAvailabilityElement.h"

#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

ConesAvailabilityElement& ConesAvailabilityElement::Build(platform::engine::GameObject& parent,
                                                          const char* name) {
    platform::engine::GameObject& root = hudparts::Node(parent, name, {60.0f, 60.0f});
    hudparts::ImageNode(root, "Cones", {56.0f, 56.0f}).Owner().SetActive(false);
    hudparts::ImageNode(root, "NoCones", {56.0f, 56.0f});
    return root.AddComponent<ConesAvailabilityElement>();
}

void ConesAvailabilityElement::SetDisplayCones(bool displayCones) {
    // Opposite values go to the two parts, so both lines must change together or the pictures
    // would overlap or both vanish.
    hudparts::Show(*this, "Cones", displayCones);
    hudparts::Show(*this, "NoCones", !displayCones);
}

}  // namespace tobrins::ui::window::gamehud
