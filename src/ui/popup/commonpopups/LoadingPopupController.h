#pragma once

#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::commonpopups {

class LoadingPopupProvider;

// Shows the loading popup while its caller works; the caller closes it. One controller serves one
// showing: a close asked for before the popup exists closes it as soon as it does.
class LoadingPopupController {
public:
    explicit LoadingPopupController(PopupController& popups) : popups_(popups) {}

    void Show();
    void Close();
    LoadingPopupProvider* Popup() const { return provider_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<LoadingPopupProvider> provider_;
    bool requestedToClose_ = false;
};

}  // namespace tobrins::ui::popup::commonpopups
