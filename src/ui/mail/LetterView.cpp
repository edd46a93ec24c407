/*
 * Compares a letter's overdue time with the server clock; equal times are not yet expired.
 */
#include "ui/mail/LetterView.h"

#include "common/ServerTime.h"

namespace tobrins::ui::mail {

bool LetterView::IsExpired() const {
    return OverdueTimestamp < tobrins::common::ServerTime::CurrentUtc();
}

}  // namespace tobrins::ui::mail
