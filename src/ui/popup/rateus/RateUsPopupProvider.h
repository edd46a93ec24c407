#pragma once

#include <string_view>

#include "meta/rateus/RateUsAction.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::rateus {

// Asks whether the player likes the game: a yes button, a no button and the frame's close button.
// Any of the three closes it.
//
//   Content
//     CloseButton   the frame's
//     Header, Description
//     NoButton, YesButton
class RateUsPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "RateUsPopupProvider";
    static constexpr std::string_view TemplateKey = "RateUsPopup";
    static void Build(platform::engine::GameObject& root);

    // Makes the no and yes buttons close the popup too.
    void Show();
    // A new stream on every call: close → Closed, no → Dislike, yes → Like.
    platform::reactive::Observable<meta::rateus::RateUsAction> RateUsStream() const;
    void BlockAllButtons();

    platform::ui::Button* NoButton() const { return noButton_.Get(); }
    platform::ui::Button* YesButton() const { return yesButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> noButton_;
    platform::ui::ComponentRef<platform::ui::Button> yesButton_;
};

}  // namespace tobrins::ui::popup::rateus
