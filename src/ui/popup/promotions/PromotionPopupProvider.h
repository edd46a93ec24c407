#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/promotions/IPromotionView.h"

namespace tobrins::platform::engine {
class ViewTemplate;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::promotions {
class PromotionView;
}

namespace tobrins::ui::popup::promotions {

// The offer popup: a frame that hosts one offer view, passes on its buy clicks with itself as the
// popup, and offers a "later" button. What the later button does is the caller's.
//
//   Content
//     CloseButton   the frame's
//     ViewRoot      where the offer view is placed
//     LaterButton
class PromotionPopupProvider : public BasePopupProvider, public ui::promotions::IPromotionView {
public:
    static constexpr std::string_view ViewType = "PromotionPopupProvider";
    static constexpr std::string_view TemplateKey = "PromotionPopup";
    static void Build(platform::engine::GameObject& root);

    ui::promotions::PromotionView* View() const { return view_.Get(); }
    // Places the offer view the template makes. A popup being destroyed, an empty template or one
    // without an offer view places nothing.
    void SetView(const platform::engine::ViewTemplate& viewTemplate);

    platform::reactive::Observable<ui::promotions::PromotionBuyClickEvent> BuyButtonClick() const override {
        return buyButtonClick_.AsObservable();
    }
    platform::engine::GameObject& ViewRoot() override { return Owner(); }
    platform::reactive::Observable<platform::reactive::Unit> LaterButtonClick() const {
        return laterSubject_.AsObservable();
    }
    platform::ui::Button* LaterButton() const { return laterButton_.Get(); }

    // For offers that bring a close button of their own.
    void HideCloseButtons();

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> laterButton_;
    platform::ui::ComponentRef<ui::promotions::PromotionView> view_;
    platform::reactive::Subject<ui::promotions::PromotionBuyClickEvent> buyButtonClick_;
    platform::reactive::Subject<platform::reactive::Unit> laterSubject_;
};

}  // namespace tobrins::ui::popup::promotions
