#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::idfa {

class IdfaPopupProvider;

// Shows the tracking popup ahead of the system's advertising-tracking question.
class IDFAPopupController {
public:
    explicit IDFAPopupController(PopupController& popups) : popups_(popups) {}

    // Once the popup is open: its close stream, whichever way it closes. Empty when it cannot open.
    platform::task::Task<platform::reactive::Observable<platform::reactive::Unit>> Show();
    IdfaPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<IdfaPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::idfa
