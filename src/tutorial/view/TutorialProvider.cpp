/*
 * Builds in code the look of the tutorial's pooled views and wraps each look in a ViewTemplate.
 * Default hands every template a key and a builder callback, which fills a bare root object when
 * the template makes a view. The builders share three small helpers: one adds a sized child, one a
 * picture, one a localized label. The builders with pictures also share one sprite setter, so it
 * must stay callable for as long as a template can still build.
 */
#include "tutorial/view/TutorialProvider.h"

#include <memory>
#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"

namespace tobrins::tutorial {
namespace {

using platform::engine::GameObject;
using platform::ui::Vector2;

constexpr Vector2 FingerSize{150.0f, 150.0f};
constexpr Vector2 BubbleSize{860.0f, 280.0f};
constexpr Vector2 HintSize{900.0f, 90.0f};

// Adds a child of a fixed size and hands it back. The parent owns the child, so callers keep only
// references or pointers to it.
GameObject& Part(GameObject& parent, const char* name, Vector2 size) {
    GameObject& child = parent.CreateChild(name);
    platform::ui::RectTransform::Of(child).SetSizeDelta(size);
    return child;
}

// Tutorial pictures never take a touch: what they point at must still get it.
platform::ui::Image& Picture(GameObject& object, const TutorialProvider::SpriteSetter& setSprite,
                             std::string_view sprite) {
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (setSprite) {
        setSprite(image, sprite);
    } else {
        // Only the key is filled in, so the image still records which picture it stands for.
        platform::assets::Sprite named;
        named.key = std::string(sprite);
        image.SetSprite(named);
    }
    return image;
}

// Adds a centred text that shrinks from `largest` down to 20 to fit its box, and beside it the
// locale component that holds the token. The locale is returned so that a caller can hand it to
// the view's own component. Like the pictures, the text lets touches through.
common::UILocale& Label(GameObject& object, std::string_view token, float largest) {
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetBestFit(platform::ui::Text::SizeRange{20.0f, largest});
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = object.AddComponent<common::UILocale>();
    locale.Token = std::string(token);
    return locale;
}

// The finger's tip sits at the hand's origin: the pictures hang above it, so a hand pointing
// down touches its target with the tip.
void BuildHand(GameObject& root, const TutorialProvider::SpriteSetter& setSprite) {
    // Root and hand have no size, so both are mere points. With the pivot at the bottom centre, a
    // 150 by 150 finger spans 75 to each side of that point and 150 upward.
    platform::ui::RectTransform::Of(root).SetSizeDelta({0.0f, 0.0f});
    GameObject& hand = Part(root, "Hand", {0.0f, 0.0f});
    GameObject& release = Part(hand, "Release", FingerSize);
    GameObject& pressing = Part(hand, "Pressing", FingerSize);
    for (GameObject* finger : {&release, &pressing}) {
        platform::ui::RectTransform::Of(*finger).SetPivot({0.5f, 0.0f});
    }
    Picture(release, setSprite, TutorialProvider::LiftedFingerSprite);
    Picture(pressing, setSprite, TutorialProvider::PressedFingerSprite);
    // A new hand shows the lifted finger; both pictures share one place, so only one may be active
    // at a time.
    pressing.SetActive(false);
    // Added last, because the component takes pointers to children that have to exist first.
    root.AddComponent<TutorialHand>(&hand, &release, &pressing);
}

// Serves both bubble kinds, which differ only in the sprite passed in.
void BuildBubble(GameObject& root, const TutorialProvider::SpriteSetter& setSprite, std::string_view sprite) {
    platform::ui::RectTransform::Of(root).SetSizeDelta(BubbleSize);
    Picture(root, setSprite, sprite).SetType(platform::ui::ImageType::Sliced);
    GameObject& text = root.CreateChild("Text");
    // The text follows the bubble's size with a margin of 40 at the sides and 30 above and below:
    // 860 by 280 leaves 780 by 220 for the words.
    platform::ui::RectTransform::Of(text).StretchToParent({40.0f, 30.0f}, {-40.0f, -30.0f});
    common::UILocale& label = Label(text, "SimpleText", 44.0f);
    root.AddComponent<TutorialBubble>(&label);
}

// The hint is a bare label with a fixed token and no component of its own, so it is handled as a
// plain GameObject.
void BuildHintText(GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta(HintSize);
    Label(root, TutorialProvider::HintTextToken, 48.0f);
}

}  // namespace

TutorialProvider::TutorialProvider(platform::engine::ViewTemplate hand, platform::engine::ViewTemplate bubble,
                                   platform::engine::ViewTemplate bubble2,
                                   platform::engine::ViewTemplate hintText)
    : hand_(std::move(hand)),
      bubble_(std::move(bubble)),
      bubble2_(std::move(bubble2)),
      hintText_(std::move(hintText)) {}

TutorialProvider TutorialProvider::Default(SpriteSetter setSprite) {
    // The callbacks outlive this call, so they hold the setter through a shared pointer: one
    // setter serves the hand and both bubbles and lives until the last template that uses it is
    // gone.
    auto setter = std::make_shared<const SpriteSetter>(std::move(setSprite));
    return TutorialProvider(
        platform::engine::ViewTemplate(std::string(HandKey),
                                       [setter](GameObject& root) { BuildHand(root, *setter); }),
        platform::engine::ViewTemplate(
            std::string(BubbleKey), [setter](GameObject& root) { BuildBubble(root, *setter, BubbleSprite); }),
        platform::engine::ViewTemplate(
            std::string(Bubble2Key),
            [setter](GameObject& root) { BuildBubble(root, *setter, Bubble2Sprite); }),
        platform::engine::ViewTemplate(std::string(HintTextKey),
                                       [](GameObject& root) { BuildHintText(root); }));
}

}  // namespace tobrins::tutorial
