#pragma once

#include <functional>

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::events {
class EventServiceHelper;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::shop {

// The two checks the shop's purchases share: whether real money may be spent now (not in the last
// moments of a live event, whose rewards could then never be used), and the offer of gems that
// leads a player short of gems into the shop. A scene service without state.
class ShopUtilities {
public:
    // Whether the main game runs; the live event's mode otherwise. Defaults to the current event.
    using IsMainMode = std::function<bool()>;

    ShopUtilities(events::EventServiceHelper& events, popup::PopupController& popups,
                  window::WindowController& windows, IsMainMode isMainMode = {});
    virtual ~ShopUtilities() = default;
    ShopUtilities(const ShopUtilities&) = delete;
    ShopUtilities& operator=(const ShopUtilities&) = delete;

    // True in the main game, or while the available event is not about to end; otherwise tells
    // the player why in an info popup and answers false.
    virtual bool CanBuyWithRealMoney();
    // Fire and forget: offers gems for the missing amount; a yes closes the popups and opens the
    // shop at its chests (an open shop is left as it is).
    virtual void OfferToBuyRubies(platform::numeric::BigInteger missing);
    // The same, completing when the offer has run its course (for callers and tests that wait).
    platform::task::Task<> OfferToBuyRubiesAsync(platform::numeric::BigInteger missing);

private:
    events::EventServiceHelper& events_;
    popup::PopupController& popups_;
    window::WindowController& windows_;
    IsMainMode isMainMode_;
};

}  // namespace tobrins::ui::shop
