/*
 * Builds the reward at the bar's end and switches its look by turning named children on and off.
 * Build sets the child names, and SetState and Button look the parts up again under those names,
 * so a renamed child has to change in both places. The look isn't remembered in a field of this
 * class: the active flags of the children are the state.
 */
#include "ui/window/gamehud/ConesProgressbarButton.h"

#include "common/UILocale.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

ConesProgressbarButton& ConesProgressbarButton::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name, {120.0f, 120.0f});
    platform::engine::GameObject& container = hudparts::Node(root, "ChestContainer");
    common::ChestThirdDRender::Build(container, "Chest");
    hudparts::ImageNode(root, "Icon", {100.0f, 100.0f});
    platform::engine::GameObject& count = hudparts::Node(root, "Count", {120.0f, 36.0f}, {0.0f, -50.0f});
    auto& countText = count.AddComponent<platform::ui::Text>();
    countText.SetRaycastTarget(false);
    countText.SetFontSize(28.0f);
    count.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    hudparts::Node(root, "NotReady");
    // The start matches SetState(false, false): "NotReady" and "RewardsGo" on, the other two off.
    hudparts::Node(root, "Ready").SetActive(false);
    hudparts::Node(root, "AllClaimed").SetActive(false);
    hudparts::Node(root, "RewardsGo");
    // The button is the view's own object: Button finds it there too.
    return root.AddComponent<ConesProgressbarButton>();
}

platform::ui::Button* ConesProgressbarButton::Button() const {
    if (auto* own = Owner().GetComponent<platform::ui::Button>()) {
        return own;
    }
    return hudparts::At<platform::ui::Button>(*this, "Button");
}

// Claimed wins over ready: of the four parts, (true, true) shows "AllClaimed" alone. Both branches
// write all four, so a call gives the same look whatever the one before it left.
void ConesProgressbarButton::SetState(bool isReady, bool allClaimed) {
    if (allClaimed) {
        hudparts::Show(*this, "RewardsGo", false);
        hudparts::Show(*this, "AllClaimed", true);
        hudparts::Show(*this, "NotReady", false);
        hudparts::Show(*this, "Ready", false);
        return;
    }
    hudparts::Show(*this, "AllClaimed", false);
    hudparts::Show(*this, "RewardsGo", true);
    hudparts::Show(*this, "NotReady", !isReady);
    hudparts::Show(*this, "Ready", isReady);
}

platform::reactive::Observable<platform::reactive::Unit> ConesProgressbarButton::OpenRewardsProgressStream()
    const {
    if (auto* button = Button()) {
        return button->OnClick();
    }
    // This stream never emits, so a caller can subscribe without first asking whether a button
    // exists.
    return platform::reactive::Observable<platform::reactive::Unit>::Create(
        [](const platform::reactive::Observer<platform::reactive::Unit>&) {
            return platform::reactive::Disposable{};
        });
}

}  // namespace tobrins::ui::window::gamehud
