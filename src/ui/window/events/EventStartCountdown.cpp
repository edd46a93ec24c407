/*
 * Counts down to a date one Step at a time, writing the value worked out by the step before, so
 * the text lags one step behind the clock.
 */
#include "ui/window/events/EventStartCountdown.h"

#include "common/ServerTime.h"
#include "common/UILocale.h"

namespace tobrins::ui::window::events {

void EventStartCountdown::Run(std::int64_t date) {
    date_ = date;
    previousRemaining_.reset();
    // Without a text this step only primes the previous value, or stops at once for a date already
    // reached.
    Step(nullptr);
}

void EventStartCountdown::Stop() {
    date_.reset();
    previousRemaining_.reset();
}

void EventStartCountdown::Step(tobrins::common::UILocale* text) {
    if (!date_) {
        return;
    }
    const std::int64_t remaining = *date_ - tobrins::common::ServerTime::CurrentUtc();
    if (remaining < 1) {
        Stop();
        return;
    }
    // With 5 seconds left at the last step and 4 now, this writes 5 and keeps 4 for the next one.
    if (previousRemaining_ && text != nullptr) {
        text->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(*previousRemaining_, 2)});
    }
    previousRemaining_ = remaining;
}

}  // namespace tobrins::ui::window::events
