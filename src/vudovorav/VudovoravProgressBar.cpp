/*
 * Shows a progress as a number and a fill. Both setters end in Draw, so views and progress may
 * arrive in either order, and the last progress is kept for views set later.
 */
#include "vudovorav/VudovoravProgressBar.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vudovorav/CoinRules.h"

namespace tobrins::vudovorav {

void VudovoravProgressBar::OnCloned(const platform::engine::CloneMap& map) {
    text_.Remap(map);
    fill_.Remap(map);
}

void VudovoravProgressBar::SetViews(platform::ui::Text* text, platform::ui::Image* fill) {
    text_.Reset(text);
    fill_.Reset(fill);
    Draw();
}

void VudovoravProgressBar::SetProgress(std::int64_t value, std::int64_t maxValue) {
    progress_ = Progress{value, maxValue};
    Draw();
}

void VudovoravProgressBar::Draw() const {
    // Before the first SetProgress the views keep what they show.
    if (!progress_) {
        return;
    }
    if (platform::ui::Text* text = text_.Get()) {
        text->SetText(std::to_string(ProgressBarText(progress_->Value, progress_->MaxValue)));
    }
    // Text and fill are looked up separately, so one still updates when the other is gone.
    if (platform::ui::Image* fill = fill_.Get()) {
        fill->SetFillAmount(ProgressBarFill(progress_->Value, progress_->MaxValue));
    }
}

}  // namespace tobrins::vudovorav
