/*
 * Paints a theme option's background green at start if its toggle is on.
 */
#include "ui/popup/feedback/FeedbackThemeOptionBackgroundSetter.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace tobrins::ui::popup::feedback {

void FeedbackThemeOptionBackgroundSetter::Start() {
    const auto* target = Owner().GetComponent<platform::ui::Toggle>();
    auto* background = Owner().GetComponent<platform::ui::Image>();
    // The toggle is read once, so it must be on before Start runs; otherwise the image keeps the
    // sprite it has.
    if (target == nullptr || background == nullptr || !target->IsOn()) {
        return;
    }
    platform::assets::Sprite green;
    green.key = kGreenBackground;
    background->SetSprite(green);
}

}  // namespace tobrins::ui::popup::feedback
