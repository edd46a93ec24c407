#pragma once

#include <string>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// The yes/no question before an offer's popup closes: "AreYouSureYouWantToCloseThisOffer" under
// "AuthorizationPopup_Confirmation", each replaced by its variant for the promotion (the key +
// "_" + the promotion id) where the string table has one, the confirm button on the right. True
// when the player confirms; true at once when no confirmation popup can be made.
struct OfferCloseQuestion {
    static platform::task::Task<bool> Ask(PopupController& popups, std::string promotionId,
                                          platform::task::CancellationToken token);
};

}  // namespace tobrins::ui::popup::promotions
