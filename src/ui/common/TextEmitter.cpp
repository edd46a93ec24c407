/*
 * Hands a caller's string to the text it was constructed with and publishes the release once the
 * base emitter's run has ended.
 */
#include "ui/common/TextEmitter.h"

#include <utility>

#include "platform/ui/Text.h"

namespace tobrins::ui::common {

TextEmitter::TextEmitter(platform::engine::Transform& movedContent, platform::ui::Text& text)
    : Emitter(movedContent), text_(&text) {}

TextEmitter& TextEmitter::SetText(std::string text) {
    text_->SetText(std::move(text));
    return *this;
}

void TextEmitter::OnRunEnded() {
    PublishRelease();
}

}  // namespace tobrins::ui::common
