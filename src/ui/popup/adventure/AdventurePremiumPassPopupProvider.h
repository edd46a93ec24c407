#pragma once

#include <string>
#include <string_view>

#include "adventure/AdventurePremiumPassPopupViewData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::adventure {

// Sells the two passes of a zone: the base pass (the ticket alone) and the extended one (the
// ticket and two rewards), each with its price on its buy button.
//
//   Content
//     CloseButton, InfoButton
//     Header
//     Base:     Icon, Description, BuyButton/Price
//     Extended: Icon, Description, BuyButton/Price, FirstReward/Icon, FirstReward/Count,
//               SecondReward/Icon, SecondReward/Count
class AdventurePremiumPassPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "AdventurePremiumPassPopupProvider";
    static constexpr std::string_view TemplateKey = "AdventurePremiumPassPopup";
    static constexpr int BasePremiumRewardCount = 0;
    static constexpr int ExtendedPremiumRewardCount = 2;
    static constexpr int CountPremiumToView = 2;
    static void Build(platform::engine::GameObject& root);

    // Fills the texts and pictures; the buy buttons are wired only when the data holds exactly one
    // base and one extended pass (else an error line with the data).
    void Show(const tobrins::adventure::AdventurePremiumPassPopupViewData& data);
    // True when the data shown can be sold.
    static bool IsSellable(const tobrins::adventure::AdventurePremiumPassPopupViewData& data);

    // The pass id of each buy button press.
    platform::reactive::Observable<std::string> OnBuy() const { return onBuy_.AsObservable(); }
    platform::reactive::Observable<platform::reactive::Unit> InfoClick() const;

    platform::ui::Button* BuyButtonBasePremium() const { return buyButtonBasePremium_.Get(); }
    platform::ui::Button* BuyButtonExtendedPremium() const { return buyButtonExtendedPremium_.Get(); }
    platform::ui::Button* InfoButton() const { return infoButton_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::reactive::Subject<std::string> onBuy_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::ui::ComponentRef<tobrins::common::UILocale> descriptionBasePremium_;
    platform::ui::ComponentRef<tobrins::common::UILocale> descriptionExtendedPremium_;
    platform::ui::ComponentRef<platform::ui::Image> basePremiumIcon_;
    platform::ui::ComponentRef<platform::ui::Image> extendedPremiumIcon_;
    platform::ui::ComponentRef<platform::ui::Button> buyButtonBasePremium_;
    platform::ui::ComponentRef<platform::ui::Button> buyButtonExtendedPremium_;
    platform::ui::ComponentRef<tobrins::common::UILocale> buttonBasePrice_;
    platform::ui::ComponentRef<tobrins::common::UILocale> buttonExtendedPrice_;
    platform::ui::ComponentRef<platform::ui::Image> firstRewardIcon_;
    platform::ui::ComponentRef<platform::ui::Image> secondRewardIcon_;
    platform::ui::ComponentRef<tobrins::common::UILocale> firstRewardCount_;
    platform::ui::ComponentRef<tobrins::common::UILocale> secondRewardCount_;
    platform::ui::ComponentRef<platform::ui::Button> infoButton_;
};

}  // namespace tobrins::ui::popup::adventure
