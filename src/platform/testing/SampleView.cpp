/*
 * Builds a small clickable view and runs its behaviour. Register hands Build to the registry under
 * the template key; Build creates the object tree and adds the behaviour to its root. Awake then
 * finds the parts by name, subscribes to the button and starts the icon's fade, after which each
 * click updates the counter and the title. The names used in Build and Awake have to match.
 */
#include "platform/testing/SampleView.h"

#include <string>

#include <fmt/format.h>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::testing {
namespace {

using engine::GameObject;

// A child pinned by its centre to a point of the parent given in fractions of it.
GameObject& Place(GameObject& parent, const std::string& name, ui::Vector2 anchor, ui::Vector2 size) {
    GameObject& child = parent.CreateChild(name);
    ui::RectTransform& rect = ui::RectTransform::Of(child);
    // Both anchors get the same point, which pins the child instead of stretching it with the
    // parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    return child;
}

}  // namespace

void SampleView::Register(engine::ViewTemplateRegistry& registry) {
    registry.Register(std::string(kTemplateKey), &SampleView::Build);
}

void SampleView::Build(GameObject& root) {
    root.AddComponent<ui::Canvas>();
    root.AddComponent<ui::GraphicRaycaster>();

    GameObject& title = Place(root, "Title", {0.5f, 0.85f}, {600.0f, 100.0f});
    auto& titleText = title.AddComponent<ui::Text>();
    titleText.SetText(std::string(kInitialTitle));
    titleText.SetFontSize(48.0f);

    GameObject& icon = Place(root, "Icon", {0.5f, 0.55f}, {256.0f, 256.0f});
    assets::Sprite sprite;
    sprite.key = std::string(kIconSprite);
    sprite.width = 256.0f;
    sprite.height = 256.0f;
    icon.AddComponent<ui::Image>().SetSprite(sprite);

    GameObject& okButton = Place(root, "OkButton", {0.5f, 0.2f}, {400.0f, 120.0f});
    auto& background = okButton.AddComponent<ui::Image>();
    // The button's target graphic is the Image on its own object, so that Image has to be added
    // first.
    okButton.AddComponent<ui::Button>().SetTargetGraphic(&background);
    GameObject& label = okButton.CreateChild("Label");
    ui::RectTransform::Of(label).StretchToParent();
    label.AddComponent<ui::Text>().SetText("OK");

    // Added once the tree is complete, because Awake looks up Title, Icon and OkButton beneath
    // this object.
    root.AddComponent<SampleView>();
}

void SampleView::Awake() {
    const engine::ViewBinder binder(Owner());
    title_ = &binder.Component<ui::Text>("Title");
    icon_ = &binder.Component<ui::Image>("Icon");
    okButton_ = &binder.Component<ui::Button>("OkButton");
    // The handler captures this, so the subscription is tied to this behaviour.
    okButton_->OnClick().Subscribe([this] { OnOkClicked(); }).AddTo(*this);

    // Views appear with a short animation, as windows and popups do when they open.
    icon_->SetAlpha(0.0f);
    ui::Image* icon = icon_;
    // The fade's callbacks hold a plain pointer to the Image, so the tween is linked to this
    // behaviour's destruction.
    engine::tween::Tweens::Fade(
        {[icon] { return icon->Alpha(); }, [icon](const float& alpha) { icon->SetAlpha(alpha); }}, 1.0f,
        kIconFadeSeconds)
        .SetLink(OnDestroyAsObservable());
}

void SampleView::OnOkClicked() {
    ++clicks_;
    title_->SetText(fmt::format("Clicked {}", clicks_));
}

}  // namespace tobrins::platform::testing
