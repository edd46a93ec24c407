#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/mail/LetterRewardView.h"

namespace tobrins::ui::mail {

// One letter as the mail popups show it.
struct LetterView {
    std::string Id;
    std::string Title;
    std::string Body;
    // Unix seconds: the receiving time plus the letter's lifetime.
    std::int64_t OverdueTimestamp = std::numeric_limits<std::int64_t>::max();
    bool IsWasRead = true;
    // Sprite key of the letter's icon; empty for none.
    std::string LetterIcon;
    std::vector<LetterRewardView> LetterRewards;

    // The overdue time is before the server time now.
    bool IsExpired() const;

    // The view of a letter that has no config or no active entry.
    static LetterView Empty() { return LetterView{}; }

    friend bool operator==(const LetterView&, const LetterView&) = default;
};

}  // namespace tobrins::ui::mail
