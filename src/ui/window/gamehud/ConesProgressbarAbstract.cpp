/*
 * Finds the bar's parts by name on each call and keeps the countdown. UpdateState stores the flag
 * that UpdateTimer reads, so the state goes in before the timer, or the text's visibility follows
 * the earlier flag.
 */
#include "ui/window/gamehud/ConesProgressbarAbstract.h"

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "meta/cones/ConesProgressbarViewData.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

void ConesProgressbarAbstract::UpdateState(const meta::cones::ConesProgressbarViewData& data) {
    isLogickWithoutPremium_ = data.WithoutPremium;
}

common::SlicedFilledImage* ConesProgressbarAbstract::Progressbar() const {
    return hudparts::At<common::SlicedFilledImage>(*this, "Progressbar");
}

tobrins::common::UILocale* ConesProgressbarAbstract::TimerText() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "Timer");
}

tobrins::common::UILocale* ConesProgressbarAbstract::AwardsProgress() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "AwardsProgress");
}

bool ConesProgressbarAbstract::UpdateTimer(std::int64_t endTimestamp) {
    // An end of 1000 at clock 940 leaves 60 and returns false; at clock 1000 it leaves 0 and
    // returns true.
    if (endTimestamp >= 1) {
        endDate_ = endTimestamp;
    }
    const std::int64_t left = endDate_ - tobrins::common::ServerTime::CurrentUtc();
    const bool timeUp = left < 1;
    if (auto* text = TimerText()) {
        // A negative rest is written as 0, so an overdue line doesn't count below zero.
        text->SetAliquotTimeWithWords(timeUp ? 0 : left, 2);
        // Without the premium pass the line's end stays in view after the time is up.
        text->Owner().SetActive(!timeUp || isLogickWithoutPremium_);
    }
    return timeUp;
}

}  // namespace tobrins::ui::window::gamehud
