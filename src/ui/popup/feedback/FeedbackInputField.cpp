/*
 * Assembles one text field of the form and fades its background between two sprites when its
 * validity changes. Build creates the objects and adds the behaviour; Awake then takes the input
 * field and image from the same object. Text and streams are read straight from the input field,
 * while validity is decided by the caller through SetState.
 */
#include "ui/popup/feedback/FeedbackInputField.h"

#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::ui::popup::feedback {
namespace feedback_input_field {

platform::assets::Sprite SpriteOf(const std::string& key) {
    platform::assets::Sprite sprite;
    sprite.key = key;
    return sprite;
}

}  // namespace feedback_input_field

FeedbackInputField& FeedbackInputField::Build(platform::engine::GameObject& parent, const char* name, float y,
                                              float height, const char* placeholderToken, bool multiLine) {
    platform::engine::GameObject& field = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(field);
    // The anchors span 8% to 92% of the parent's width, so a size delta of 0 in x keeps that width
    // and only the height is fixed.
    rect.SetAnchors({0.08f, 0.5f}, {0.92f, 0.5f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, y});
    auto& background = field.AddComponent<platform::ui::Image>();
    background.SetSprite(feedback_input_field::SpriteOf(kValidBackground));
    background.SetType(platform::ui::ImageType::Sliced);
    auto& input = field.AddComponent<platform::ui::InputField>();
    input.SetTargetGraphic(&background);
    input.SetMultiLine(multiLine);

    platform::engine::GameObject& text = field.CreateChild("Text");
    platform::ui::RectTransform::Of(text).StretchToParent();
    auto& shown = text.AddComponent<platform::ui::Text>();
    shown.SetRaycastTarget(false);
    input.SetTextComponent(&shown);

    platform::engine::GameObject& placeholder = field.CreateChild("Placeholder");
    platform::ui::RectTransform::Of(placeholder).StretchToParent();
    placeholder.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    placeholder.AddComponent<tobrins::common::UILocale>().Token = placeholderToken;
    input.SetPlaceholder(&placeholder);

    // Added last, so that the input field and the image Awake looks up already exist on the
    // object.
    return field.AddComponent<FeedbackInputField>();
}

void FeedbackInputField::Awake() {
    input_.Reset(Owner().GetComponent<platform::ui::InputField>());
    image_.Reset(Owner().GetComponent<platform::ui::Image>());
}

void FeedbackInputField::Start() {
    if (auto* input = input_.Get()) {
        input->SetText({});
    }
}

void FeedbackInputField::OnDestroy() {
    // The fade's callbacks hold a plain this, so it must not run on past the behaviour.
    inputBackgroundSwitchAnimation_.Kill();
}

platform::reactive::Observable<std::string> FeedbackInputField::ValueChangedStream() const {
    // Without an input field the caller gets a default-constructed stream instead of a null
    // dereference.
    return input_ ? input_->OnValueChanged() : platform::reactive::Observable<std::string>();
}

platform::reactive::Observable<std::string> FeedbackInputField::DeselectStream() const {
    return input_ ? input_->OnDeselected() : platform::reactive::Observable<std::string>();
}

std::string FeedbackInputField::Text() const {
    return input_ ? input_->GetText() : std::string();
}

void FeedbackInputField::SetState(bool state) {
    // Must come before the assignment: the animation compares the new value with the old state_
    // and does nothing when they match, so in the other order the background would never switch.
    StartBackgroundSwitchAnimation(state);
    state_ = state;
}

void FeedbackInputField::StartBackgroundSwitchAnimation(bool newState) {
    if (newState == state_ || !image_) {
        return;
    }
    // A switch back half-way starts from where the fade stands, never with a jump.
    inputBackgroundSwitchAnimation_.Kill();
    namespace tween = platform::engine::tween;
    const tween::TweenTarget<float> alpha{[this] { return Alpha(); },
                                          [this](const float& value) { SetAlpha(value); }};
    // Picked now and moved into the callback, which runs only after the fade out.
    std::string sprite = newState ? validBackground_ : invalidBackground_;
    tween::Sequence sequence = tween::Sequence::Create();
    sequence.Append(tween::Tweens::Fade(alpha, 0.0f, kFadeSeconds))
        .AppendCallback([this, sprite = std::move(sprite)] {
            // The sprite changes at alpha 0, where the swap can't be seen. From full alpha the
            // switch takes 0.25 + 0.25 = 0.5 seconds. The image is looked up again because it may
            // have gone meanwhile.
            if (auto* image = image_.Get()) {
                image->SetSprite(feedback_input_field::SpriteOf(sprite));
            }
        })
        .Append(tween::Tweens::Fade(alpha, 1.0f, kFadeSeconds));
    sequence.SetLink(Owner().OnDestroyAsObservable());
    inputBackgroundSwitchAnimation_ = sequence;
}

float FeedbackInputField::Alpha() const {
    const auto* image = image_.Get();
    // A missing image reads as fully opaque, the value a finished fade leaves.
    return image != nullptr ? image->GetColor().a : 1.0f;
}

void FeedbackInputField::SetAlpha(float alpha) {
    if (auto* image = image_.Get()) {
        image->SetColor(image->GetColor().WithAlpha(alpha));
    }
}

}  // namespace tobrins::ui::popup::feedback
