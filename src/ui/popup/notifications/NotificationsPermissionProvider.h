#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::notifications {

// Asks whether the player wants notifications, before the system asks.
//
//   <popup>                              BasePopupProvider's frame
//     Content/Header, Content/Description     Text, UILocale
//     Content/NoButton, Content/YesButton     Button
class NotificationsPermissionProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "NotificationsPermissionProvider";
    static constexpr std::string_view TemplateKey = "NotificationsPermissionPopup";
    static void Build(platform::engine::GameObject& root);

    // True for the yes button; false for the no and the close button.
    platform::reactive::Observable<bool> EnableNotificationsStream() const;

    platform::ui::Button* NoButton() const { return noButton_.Get(); }
    platform::ui::Button* YesButton() const { return yesButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    void OnActionButtonClick();

    platform::ui::ComponentRef<platform::ui::Button> noButton_;
    platform::ui::ComponentRef<platform::ui::Button> yesButton_;
};

}  // namespace tobrins::ui::popup::notifications
