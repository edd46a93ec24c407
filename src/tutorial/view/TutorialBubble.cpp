/*
 * Hands a string-table key to the bubble's text and, after cloning, points the copy at its own
 * text.
 */
#include "tutorial/view/TutorialBubble.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/CloneMap.h"

namespace tobrins::tutorial {

std::unique_ptr<platform::engine::Behaviour> TutorialBubble::Clone() const {
    return std::unique_ptr<TutorialBubble>(new TutorialBubble(*this));
}

void TutorialBubble::OnCloned(const platform::engine::CloneMap& map) {
    text_ = map.Map(text_);
}

void TutorialBubble::SetToken(std::string token) {
    // Without a text the token is dropped.
    if (text_ != nullptr) {
        text_->SetNewToken(std::move(token));
    }
}

}  // namespace tobrins::tutorial
