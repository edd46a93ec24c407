/*
 * Fills the two labels of an active VIP subscription, its duration in days and the time left.
 * SetValues sets both, and SetTimeBeforeEnd can refresh the time left alone; a label that is not
 * set is skipped.
 */
#include "ui/promotions/EnableVIPView.h"

#include <algorithm>

#include "common/UILocale.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"

namespace tobrins::ui::promotions {

// The copy still refers to the original's labels until OnCloned remaps them to the cloned tree.
std::unique_ptr<platform::engine::Behaviour> EnableVIPView::Clone() const {
    return std::unique_ptr<EnableVIPView>(new EnableVIPView(*this));
}

void EnableVIPView::OnCloned(const platform::engine::CloneMap& map) {
    timeBeforeEnd_.Remap(map);
    durationSubscribtion_.Remap(map);
}

void EnableVIPView::SetParts(const Parts& parts) {
    timeBeforeEnd_.Reset(parts.TimeBeforeEnd);
    durationSubscribtion_.Reset(parts.DurationSubscribtion);
}

void EnableVIPView::SetValues(std::int64_t durationSubscribtion, std::int64_t timeBeforeEnd) {
    SetTimeBeforeEnd(timeBeforeEnd);
    if (tobrins::common::UILocale* duration = durationSubscribtion_.Get(); duration != nullptr) {
        duration->SetParams({VIPSubscriptionPromotionView::GetDays(durationSubscribtion)});
    }
}

void EnableVIPView::SetTimeBeforeEnd(std::int64_t timeBeforeEnd) {
    if (tobrins::common::UILocale* time = timeBeforeEnd_.Get(); time != nullptr) {
        // Time that has run out is shown as zero: -5 becomes 0.
        time->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(
            std::max<std::int64_t>(timeBeforeEnd, 0), 2)});
    }
}

}  // namespace tobrins::ui::promotions
