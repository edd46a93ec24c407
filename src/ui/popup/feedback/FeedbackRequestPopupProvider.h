#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::feedback {

// Offers a player who disliked the game to write to the makers.
//
//   <popup>                              BasePopupProvider's frame
//     Content/Header, Content/Description     Text, UILocale
//     Content/LeaveFeedbackButton        Button
class FeedbackRequestPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "FeedbackRequestPopupProvider";
    static constexpr std::string_view TemplateKey = "FeedbackRequestPopup";
    static void Build(platform::engine::GameObject& root);

    platform::ui::Button* LeaveFeedbackButton() const { return leaveFeedbackButton_.Get(); }
    platform::reactive::Observable<platform::reactive::Unit> LeaveFeedbackClicks() const;

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> leaveFeedbackButton_;
};

}  // namespace tobrins::ui::popup::feedback
