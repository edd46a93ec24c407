#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/promotions/MultiContentPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::promotions {

class MultiContentPromotionContentPanel;

// The multi-content popup: a title, a description and three content panels side by side, each
// bought on its own.
//
//   Content
//     CloseButton         the frame's
//     Title, Description
//     Content0..2         MultiContentPromotionContentPanel
class MultiContentPromotionPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "MultiContentPromotionPopupProvider";
    static constexpr std::string_view TemplateKey = "MultiContentPromotionPopup";
    static constexpr int ContentPanelCount = 3;
    // From the middle of one panel to the next.
    static constexpr float PanelSpacing = 310.0f;
    static void Build(platform::engine::GameObject& root);

    // Relays the panels' buy clicks.
    void Initialize();
    // When the contents and the panels differ in number, the first panels show the contents there
    // are and the rest are hidden (logged).
    void UpdatePopup(const MultiContentPromotionViewData& data);

    // The content id of each buy click.
    platform::reactive::Observable<std::string> OnBuyClicked() const { return buyClicked_.AsObservable(); }
    MultiContentPromotionContentPanel* Panel(int index) const;

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> titleLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> descriptionLabel_;
    std::vector<platform::ui::ComponentRef<MultiContentPromotionContentPanel>> contentPanels_;
    bool initialized_ = false;
    platform::reactive::Subject<std::string> buyClicked_;
};

}  // namespace tobrins::ui::popup::promotions
