#include "vudovorav/VudovoravProgressBar.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vudovorav/CoinRules.h"

namespace tobrins::vudovorav {

void VudovoravProgressBar::OnCloned(const platform::engine::CloneMap& map) {
    text_ = map.Map(text_);
    fill_ = map.Map(fill_);
}

void VudovoravProgressBar::SetProgress(std::int64_t value, std::int64_t maxValue) {
    if (text_ != nullptr) {
        text_->SetText(std::to_string(ProgressBarText(value, maxValue)));
    }
    if (fill_ != nullptr) {
        fill_->SetFillAmount(ProgressBarFill(value, maxValue));
    }
}

}  // namespace tobrins::vudovorav
