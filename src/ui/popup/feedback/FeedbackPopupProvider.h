#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/feedback/FeedbackData.h"

namespace tobrins::ui::popup::feedback {

class FeedbackButton;
class FeedbackDropdownField;
class FeedbackInputField;

// The feedback form.
//
//   <popup>                                   BasePopupProvider's frame
//     Content/Header                          Text, UILocale
//     Content/Name, Content/Email, Content/Message   FeedbackInputField
//     Content/Theme                           FeedbackDropdownField
//     Content/Send                            FeedbackButton
class FeedbackPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "FeedbackPopupProvider";
    static constexpr std::string_view TemplateKey = "FeedbackPopup";
    static void Build(platform::engine::GameObject& root);

    // One record of the fields' texts and the chosen theme per click of the send button.
    platform::reactive::Observable<FeedbackData> SendMessageStream() const;
    FeedbackData CurrentData() const;

    FeedbackInputField* Name() const { return name_.Get(); }
    FeedbackInputField* Email() const { return email_.Get(); }
    FeedbackInputField* Message() const { return message_.Get(); }
    FeedbackDropdownField* Dropdown() const { return dropdown_.Get(); }
    FeedbackButton* Button() const { return button_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<FeedbackInputField> name_;
    platform::ui::ComponentRef<FeedbackInputField> email_;
    platform::ui::ComponentRef<FeedbackInputField> message_;
    platform::ui::ComponentRef<FeedbackDropdownField> dropdown_;
    platform::ui::ComponentRef<FeedbackButton> button_;
};

}  // namespace tobrins::ui::popup::feedback
