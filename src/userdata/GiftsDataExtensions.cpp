/*
 * Decides from a stored gift's state and its once-only flag whether its id is free for a new gift.
 */
#include "userdata/GiftsDataExtensions.h"

namespace tobrins::userdata {

bool GiftsDataExtensions::CanCreateNewGift(const GiftsData& gifts, const std::string& giftId) {
    const auto found = gifts.find(giftId);
    if (found == gifts.end()) {
        return true;
    }
    const GiftData& gift = found->second;
    // None, Deactivated and Issued gifts pass unless the flag is set.
    return gift.State != GiftState::Activated && gift.State != GiftState::ReadyForIssue &&
           !gift.CanOnlyBeActivatedOnce;
}

}  // namespace tobrins::userdata
