/*
 * Gives the emitter's flight an icon and an amount: each setter switches its own part on and fills
 * it, and the end of a flight or a reset switches both off, so a part that is not set again stays
 * hidden on the next flight.
 */
#include "ui/common/IconAndTextEmitter.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::common {

IconAndTextEmitter::IconAndTextEmitter(platform::engine::Transform& movedContent, platform::ui::Image& icon,
                                       platform::ui::Text& text)
    : Emitter(movedContent), icon_(&icon), text_(&text) {}

IconAndTextEmitter& IconAndTextEmitter::SetIcon(std::string_view sprite) {
    icon_->Owner().SetActive(true);
    ImageExtensions::SetSpriteByName(*icon_, sprite);
    return *this;
}

IconAndTextEmitter& IconAndTextEmitter::SetText(std::string text) {
    text_->Owner().SetActive(true);
    text_->SetText(std::move(text));
    return *this;
}

void IconAndTextEmitter::Hide() {
    text_->Owner().SetActive(false);
    icon_->Owner().SetActive(false);
}

void IconAndTextEmitter::OnRunEnded() {
    // Hidden before the release, since whoever hears it may take the emitter again and set new
    // content.
    Hide();
    PublishRelease();
}

void IconAndTextEmitter::Reset() {
    Hide();
    Emitter::Reset();
}

}  // namespace tobrins::ui::common
