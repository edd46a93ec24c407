/*
 * Builds the middle HUD's object tree in code and gives typed access to its parts. Build creates
 * the children under fixed names, places them and attaches the window component to the root; the
 * accessors later look the parts up by those same names. The names are therefore the link between
 * the two halves: renaming a child in Build without its accessor breaks the lookup. No part is
 * cached in this code, so each accessor call searches again.
 */
#include "ui/window/gamehud/MiddleHudComponentWindow.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/window/gamehud/ConesAvailabilityElement.h"
#include "ui/window/gamehud/ConesProgressbar.h"
#include "ui/window/gamehud/HudButtonParts.h"
#include "ui/window/gamehud/SidebarsView.h"
#include "ui/window/gamehud/SurpriseNotificator.h"

namespace tobrins::ui::window::gamehud {
namespace {

// Both level labels come from here with the same HudLevel token, so they differ only in name and
// in what Build does with them.
void MiddleHudLevelText(platform::engine::GameObject& root, const char* name,
                        platform::ui::Vector2 position) {
    platform::engine::GameObject& text = hudparts::Node(root, name, {160.0f, 48.0f}, position);
    auto& label = text.AddComponent<platform::ui::Text>();
    // Keeps the label from catching pointer input meant for what lies beneath it.
    label.SetRaycastTarget(false);
    label.SetFontSize(36.0f);
    text.AddComponent<tobrins::common::UILocale>().Token = "HudLevel";
}

// The surprise hint's arrow, pointing down at the portal.
constexpr const char* ArrowSprite = "ui.icon.surprise.arrow";

}  // namespace

void MiddleHudComponentWindow::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    // The sidebar columns fill the window; the other parts are drawn over them.
    platform::engine::GameObject& sidebars = root.CreateChild("Sidebars");
    platform::ui::RectTransform::Of(sidebars).StretchToParent();
    SidebarsView::Build(sidebars);
    MiddleHudLevelText(root, "Level", {-300.0f, 520.0f});
    MiddleHudLevelText(root, "AlternativeLevel", {-300.0f, 520.0f});
    if (auto* alternative = root.FindChild("AlternativeLevel")) {
        // It occupies the same spot as Level, so the two would overlap if both started active.
        alternative->SetActive(false);
    }
    platform::engine::GameObject& notificator =
        hudparts::Node(root, "SurpriseNotificator", {60.0f, 60.0f}, {0.0f, 300.0f});
    platform::engine::GameObject& arrow =
        hudparts::Node(notificator, gamehud::SurpriseNotificator::ArrowPath, {60.0f, 60.0f},
                       {0.0f, gamehud::SurpriseNotificator::RestY});
    platform::ui::Image& arrowImage = arrow.AddComponent<platform::ui::Image>();
    arrowImage.SetSprite(hudparts::NamedSprite(ArrowSprite));
    arrowImage.SetRaycastTarget(false);
    // The gamehud:: prefix is needed in this class: the accessor of the same name hides the type,
    // and a template argument would otherwise find the method.
    notificator.AddComponent<gamehud::SurpriseNotificator>();
    // Starts hidden, with the arrow already in place at its resting height.
    notificator.SetActive(false);
    ConesProgressbar::Build(root, "ConesProgressbar");
    if (auto* cones = root.FindChild("ConesProgressbar")) {
        // Placed after building, since the name is all that Build is given; the position is set
        // through a lookup of the child.
        platform::ui::RectTransform::Of(*cones).SetAnchoredPosition({0.0f, 460.0f});
    }
    ConesAvailabilityElement::Build(root, "ConesAvailability");
    if (auto* availability = root.FindChild("ConesAvailability")) {
        platform::ui::RectTransform::Of(*availability).SetAnchoredPosition({-190.0f, 460.0f});
    }
    hudparts::ButtonRoot(root, "Settings", {80.0f, 80.0f});
    if (auto* settings = root.FindChild("Settings")) {
        // Mirrors the level labels across the centre: 300 to the right against 300 to the left, at
        // the same height of 520.
        platform::ui::RectTransform::Of(*settings).SetAnchoredPosition({300.0f, 520.0f});
    }
    // Attached last, so the named children exist by the time the component does.
    root.AddComponent<MiddleHudComponentWindow>();
}

tobrins::common::UILocale* MiddleHudComponentWindow::CurrentLevel() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "Level");
}

tobrins::common::UILocale* MiddleHudComponentWindow::AlternativeCurrentLevel() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "AlternativeLevel");
}

gamehud::SurpriseNotificator* MiddleHudComponentWindow::SurpriseNotificator() const {
    return hudparts::At<gamehud::SurpriseNotificator>(*this, "SurpriseNotificator");
}

gamehud::ConesProgressbar* MiddleHudComponentWindow::ConesProgressbar() const {
    return hudparts::At<gamehud::ConesProgressbar>(*this, "ConesProgressbar");
}

ConesAvailabilityElement* MiddleHudComponentWindow::ConesAvailability() const {
    return hudparts::At<ConesAvailabilityElement>(*this, "ConesAvailability");
}

platform::ui::Button* MiddleHudComponentWindow::Settings() const {
    return hudparts::At<platform::ui::Button>(*this, "Settings");
}

// Returns the object itself rather than a component, looked up among the owner's children.
platform::engine::GameObject* MiddleHudComponentWindow::SidebarsObject() const {
    return Owner().FindChild("Sidebars");
}

}  // namespace tobrins::ui::window::gamehud
