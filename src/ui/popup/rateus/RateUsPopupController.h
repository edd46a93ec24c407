#pragma once

#include "meta/rateus/RateUsAction.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::rateus {

class RateUsPopupProvider;

// One showing of the rate-us popup.
class RateUsPopupController {
public:
    explicit RateUsPopupController(PopupController& popups) : popups_(popups) {}

    // Completes as soon as the popup is open and wired, with the stream of the player's answer:
    // exactly one action, since the first click closes the popup and blocks its buttons. An
    // empty stream when the popup cannot open.
    platform::task::Task<platform::reactive::Observable<meta::rateus::RateUsAction>> Show();
    RateUsPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<RateUsPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::rateus
