#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/promotions/DelayedRewardsPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

class DelayedRewardsPromotionContentPanel;

// The delayed-rewards popup: a description and bonus line, the timer until the unbought offer
// ends, three pack panels, and the price with the buy button (a "purchased" line once bought).
//
//   Content
//     CloseButton   the frame's
//     Description, Bonus, Timer
//     Pack0..2      DelayedRewardsPromotionContentPanel
//     BuyButton     its label shows the price
//     PurchasedText
class DelayedRewardsPromotionPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "DelayedRewardsPromotionPopupProvider";
    static constexpr std::string_view TemplateKey = "DelayedRewardsPromotionPopup";
    static constexpr int ContentPanelCount = 3;
    static void Build(platform::engine::GameObject& root);

    // Relays the panels' claim and chest-info clicks.
    void Initialize();
    // When the packs and the panels differ in number, the first panels show the packs there are
    // and the rest are hidden (logged).
    void UpdatePopup(const DelayedRewardsPromotionViewData& data, std::int64_t endTime, bool timerActive);
    void SetTimerActive(bool active);
    void UpdateTimer();

    platform::reactive::Observable<std::int32_t> OnClaimedClicked() const {
        return claimClicked_.AsObservable();
    }
    platform::reactive::Observable<std::string> ChestInfoClicked() const {
        return chestInfoClicked_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> OnBuyButtonClicked() const;

    platform::ui::Button* BuyButton() const { return buyButton_.Get(); }
    DelayedRewardsPromotionContentPanel* Panel(int index) const;

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> descriptionLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> bonusLabel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> timer_;
    platform::ui::ComponentRef<tobrins::common::UILocale> price_;
    std::vector<platform::ui::ComponentRef<DelayedRewardsPromotionContentPanel>> contentPanels_;
    platform::ui::ComponentRef<platform::ui::Button> buyButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> purchasedText_;
    std::int64_t endTime_ = 0;
    bool isTimerDeactivated_ = false;
    bool initialized_ = false;
    platform::reactive::Subject<std::int32_t> claimClicked_;
    platform::reactive::Subject<std::string> chestInfoClicked_;
};

}  // namespace tobrins::ui::popup::promotions
