#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup::promotions {

// Asks the player to confirm paying an offer with gems; the confirm button shows the price.
//
//   Content
//     CloseButton     the frame's
//     Header
//     ConfirmButton   with its Label
class PromotionsHardResourceConfirmPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "PromotionsHardResourceConfirmPopupProvider";
    static constexpr std::string_view TemplateKey = "PromotionsHardResourceConfirmPopup";
    static void Build(platform::engine::GameObject& root);

    // Shows the price on the confirm button, whose click closes the popup.
    void Show(const std::string& text);
    // The confirm button's clicks; none once the popup closes.
    platform::reactive::Observable<platform::reactive::Unit> ConfirmButtonStream() const;
    platform::ui::Button* ConfirmButton() const { return confirmButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> confirmButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> buttonText_;
};

}  // namespace tobrins::ui::popup::promotions
