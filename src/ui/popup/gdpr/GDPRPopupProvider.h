#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::gdpr {

// The consent popup: the terms of use and the privacy policy, each a button that opens its page;
// the player accepts both by closing it with its OK button.
//
//   <popup>                 BasePopupProvider's frame
//     Content/Header, Content/Description     Text, UILocale
//     Content/TermOfUseButton, Content/PrivatePolicyButton   Button
class GDPRPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ObjectName = "GDPRPopup";
    static GDPRPopupProvider& Build(platform::engine::GameObject& root);

    platform::reactive::Observable<platform::reactive::Unit> TermOfUseButtonPressed() const;
    platform::reactive::Observable<platform::reactive::Unit> PrivatePolicyButtonPressed() const;
    platform::ui::Button* TermOfUseButton() const { return termOfUseButton_.Get(); }
    platform::ui::Button* PrivatePolicyButton() const { return privatePolicyButton_.Get(); }

    void Show();
    void Destroy();

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> termOfUseButton_;
    platform::ui::ComponentRef<platform::ui::Button> privatePolicyButton_;
};

}  // namespace tobrins::ui::popup::gdpr
