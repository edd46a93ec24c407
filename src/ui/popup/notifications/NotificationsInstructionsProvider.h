#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::notifications {

// How to allow notifications in the system settings, with the offer to go there.
//
//   <popup>                              BasePopupProvider's frame
//     Content/Header, Content/Instructions    Text, UILocale
//     Content/OkButton                   Button
class NotificationsInstructionsProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "NotificationsInstructionsProvider";
    static constexpr std::string_view TemplateKey = "NotificationsInstructionsPopup";
    static constexpr const char* InstructionsToken = "NotificationPopupAndroid_Description";
    static void Build(platform::engine::GameObject& root);

    // True for the ok button; false for the close button.
    platform::reactive::Observable<bool> ShowAppSettingsStream() const;

    platform::ui::Button* OkButton() const { return okButton_.Get(); }
    tobrins::common::UILocale* InstructionsText() const { return instructions_.Get(); }

protected:
    void PopupAwake() override;

private:
    void OnOkButtonClick();

    platform::ui::ComponentRef<platform::ui::Button> okButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> instructions_;
};

}  // namespace tobrins::ui::popup::notifications
