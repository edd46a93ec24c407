/*
 * Compares two letters by the first of read state, expiry and overdue time that differs, and sorts
 * a list with that comparison.
 */
#include "ui/popup/mail/LettersComparer.h"

#include <algorithm>

namespace tobrins::ui::popup::mail {

int LettersComparer::Compare(const ui::mail::LetterView* x, const ui::mail::LetterView* y) {
    // Also covers two null pointers, so below this at most one is null.
    if (x == y) {
        return 0;
    }
    if (x == nullptr) {
        return -1;
    }
    if (y == nullptr) {
        return 1;
    }
    if (x->IsWasRead != y->IsWasRead) {
        return x->IsWasRead ? 1 : -1;
    }
    const bool xExpired = x->IsExpired();
    if (xExpired != y->IsExpired()) {
        return xExpired ? 1 : -1;
    }
    // For example, overdue times 300 and 500 give -1, so the letter due at 300 goes first.
    if (x->OverdueTimestamp != y->OverdueTimestamp) {
        return x->OverdueTimestamp < y->OverdueTimestamp ? -1 : 1;
    }
    return 0;
}

void LettersComparer::Sort(std::vector<ui::mail::LetterView>& views) {
    std::stable_sort(views.begin(), views.end(), LettersComparer{});
}

}  // namespace tobrins::ui::popup::mail
