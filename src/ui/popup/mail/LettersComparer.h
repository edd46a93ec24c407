#pragma once

#include <vector>

#include "ui/mail/LetterView.h"

namespace tobrins::ui::popup::mail {

// The order of the mail list: unread before read, then not expired before expired (both judged
// against the server time now), then the sooner overdue first. A missing view sorts first.
struct LettersComparer {
    // Negative when x goes before y, positive when after, 0 when neither.
    static int Compare(const ui::mail::LetterView* x, const ui::mail::LetterView* y);
    bool operator()(const ui::mail::LetterView& x, const ui::mail::LetterView& y) const {
        return Compare(&x, &y) < 0;
    }
    // Sorted in place; the order of equal letters is kept.
    static void Sort(std::vector<ui::mail::LetterView>& views);
};

}  // namespace tobrins::ui::popup::mail
