/*
 * Builds the window's object tree in code and then gives access to its parts. Build lays out a
 * stretched background, a header of fixed height and the game area below it, and puts the provider
 * component on the root. The game area and the info button are looked up by name at each call
 * rather than kept, so those names must stay the same in Build and in the look-ups.
 */
#include "ui/window/minigames/MiniGameWindowProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::minigames {
namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// The header keeps to the top edge on a screen of any height.
constexpr float MiniGameWindowHeaderHeight = 160.0f;

// The x is an offset from the header's centre. With buttons 110 wide at -450 and 450, each spans
// 395 to 505 on its side, inside the header's half-width of 520 and clear of the title, which ends
// at 350.
platform::ui::Button& MiniGameWindowButton(GameObject& header, const char* name, float x) {
    GameObject& object = common::parts::Child(header, name, {x, 0.0f}, {110.0f, 110.0f});
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace

void MiniGameWindowProvider::Build(GameObject& root) {
    RectTransform::Of(root).StretchToParent();
    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>();

    // Anchored to the middle of the top edge and moved down by half its height, 160 / 2 = 80, so
    // the header hangs just below that edge.
    GameObject& header =
        common::parts::ChildAt(root, "Header", {0.5f, 1.0f}, {0.0f, -MiniGameWindowHeaderHeight / 2.0f},
                               {1040.0f, MiniGameWindowHeaderHeight});
    GameObject& title = common::parts::Child(header, "Title", {0.0f, 0.0f}, {700.0f, 90.0f});
    auto& titleLabel = title.AddComponent<platform::ui::Text>();
    titleLabel.SetRaycastTarget(false);
    titleLabel.SetFontSize(56.0f);
    titleLabel.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& titleText = title.AddComponent<tobrins::common::UILocale>();
    titleText.SetNewToken(TitleToken);
    // The info button's sign, over the skin's button frame.
    GameObject& info = MiniGameWindowButton(header, "InfoButton", -450.0f).Owner();
    GameObject& sign = info.CreateChild("Label");
    RectTransform::Of(sign).StretchToParent();
    auto& signLabel = sign.AddComponent<platform::ui::Text>();
    // The sign covers the whole button, so it is left out of hit testing and presses land on the
    // button's own image.
    signLabel.SetRaycastTarget(false);
    signLabel.SetFontSize(64.0f);
    signLabel.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    signLabel.SetText("?");
    MiniGameWindowButton(header, "CloseButton", 450.0f);

    GameObject& game = root.CreateChild("MiniGameVisualisationRoot");
    // The top is inset by the header's height, so the game area starts where the header ends; both
    // use the same constant.
    RectTransform::Of(game).StretchToParent({0.0f, 0.0f}, {0.0f, -MiniGameWindowHeaderHeight});
    root.AddComponent<MiniGameWindowProvider>();
}

platform::engine::Transform& MiniGameWindowProvider::MiniGameVisualisationRoot() const {
    GameObject* root = Owner().FindChild("MiniGameVisualisationRoot");
    return (root != nullptr ? *root : Owner()).GetTransform();
}

void MiniGameWindowProvider::SetCloseButtonEnabled(bool enabled) {
    if (platform::ui::Button* close = HeaderCloseButton()) {
        close->SetInteractable(enabled);
    }
}

// False both for a disabled button and for a header without one.
bool MiniGameWindowProvider::IsCloseButtonEnabled() const {
    const platform::ui::Button* close = HeaderCloseButton();
    return close != nullptr && close->Interactable();
}

platform::reactive::Observable<platform::reactive::Unit> MiniGameWindowProvider::InfoButtonClicks() const {
    GameObject* info = Owner().FindChild("Header/InfoButton");
    auto* button = info != nullptr ? info->GetComponent<platform::ui::Button>() : nullptr;
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace tobrins::ui::window::minigames
