#pragma once

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

#include "ui/window/WindowSource.h"

namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::popup::buyabsent {

// The offer of gems to a player short of them: the absent-resources popup in its not-enough-gems
// state, opened over whatever is open. It does not close itself on its button; the caller closes it
// on the way to the shop.
class BuyAbsentRubiesPopupController {
public:
    explicit BuyAbsentRubiesPopupController(PopupController& popups) : popups_(popups) {}
    virtual ~BuyAbsentRubiesPopupController() = default;
    BuyAbsentRubiesPopupController(const BuyAbsentRubiesPopupController&) = delete;
    BuyAbsentRubiesPopupController& operator=(const BuyAbsentRubiesPopupController&) = delete;

    // True when the player pressed the offer's button, false on its close button (or when the
    // popup cannot open).
    virtual platform::task::Task<bool> OfferToBuyRubies(platform::numeric::BigInteger missing);

    // Where a yes leads: a new shop, opened from source, moved to its gems once it is open; nothing
    // when the windows make no shop.
    static platform::task::Task<> OpenShopAtGems(window::WindowController& windows,
                                                 window::WindowSource source);

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::buyabsent
