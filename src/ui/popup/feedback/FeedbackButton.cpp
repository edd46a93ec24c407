/*
 * Puts two buttons in the same place and shows one of them according to a flag. Build makes both
 * and then adds the component, Awake finds them by name and applies the flag, and SetState
 * switches between them later. Senders listen to the On button alone.
 */
#include "ui/popup/feedback/FeedbackButton.h"

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::feedback {

FeedbackButton& FeedbackButton::Build(platform::engine::GameObject& parent, const char* name, float y) {
    platform::engine::GameObject& holder = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(holder);
    rect.SetSizeDelta({240.0f, 80.0f});
    rect.SetAnchoredPosition({0.0f, y});
    for (const auto& [part, sprite] :
         {std::pair{"On", "ui.button.green.png"}, std::pair{"Off", "ui.button.grey.png"}}) {
        // Both parts get the same position inside the holder, so they would overlap if SetState
        // did not hide one. The names On and Off must match the lookups in Awake.
        platform::ui::Button& button =
            commonpopups::parts::LabelledButton(holder, part, 0.0f, 0.0f, std::string(kSendToken));
        platform::assets::Sprite background;
        background.key = sprite;
        button.Owner().GetComponent<platform::ui::Image>()->SetSprite(background);
    }
    return holder.AddComponent<FeedbackButton>();
}

void FeedbackButton::Awake() {
    platform::engine::GameObject* on = Owner().FindChild("On");
    platform::engine::GameObject* off = Owner().FindChild("Off");
    on_.Reset(on != nullptr ? on->GetComponent<platform::ui::Button>() : nullptr);
    off_.Reset(off != nullptr ? off->GetComponent<platform::ui::Button>() : nullptr);
    // Applies the stored flag, false by default. A SetState call made before the buttons were
    // resolved only stored its value, and it takes effect here.
    SetState(state_);
}

void FeedbackButton::SetState(bool state) {
    state_ = state;
    if (auto* on = on_.Get()) {
        on->Owner().SetActive(state);
    }
    if (auto* off = off_.Get()) {
        off->Owner().SetActive(!state);
    }
}

platform::reactive::Observable<platform::reactive::Unit> FeedbackButton::SendMessageStream() const {
    // Without a resolved On button the caller gets a default-made stream that is not tied to any
    // button, so subscribe after Awake.
    return on_ ? on_->OnClick() : platform::reactive::Observable<platform::reactive::Unit>();
}

}  // namespace tobrins::ui::popup::feedback
