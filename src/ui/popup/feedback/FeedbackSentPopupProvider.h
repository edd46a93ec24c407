/*
 * The view of the popup that confirms sent feedback: a static builder for its tree, and accessors
 * for the one button that the instance binds on waking.
 */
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

// Confirms that the game server took the player's feedback.
//
//   <popup>                              BasePopupProvider's frame
//     Content/Header, Content/Description     Text, UILocale
//     Content/ContinueButton             Button
class FeedbackSentPopupProvider : public BasePopupProvider {
public:
    // Names the popup in the error that PopupAwake logs.
    static constexpr std::string_view ViewType = "FeedbackSentPopupProvider";
    static constexpr std::string_view TemplateKey = "FeedbackSentPopup";
    static void Build(platform::engine::GameObject& root);

    platform::ui::Button* ContinueButton() const { return continueButton_.Get(); }
    platform::reactive::Observable<platform::reactive::Unit> ContinueButtonClicks() const;

protected:
    void PopupAwake() override;

private:
    // Empty until PopupAwake has run, and afterwards too if no button was found; ContinueButton
    // then returns null.
    platform::ui::ComponentRef<platform::ui::Button> continueButton_;
};

}  // namespace tobrins::ui::popup::feedback
