#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/promotions/MegaPromotionViewData.h"
#include "ui/promotions/IPromotionView.h"

namespace tobrins::platform::ui {
class Button;
class Image;
class VerticalLayoutGroup;
}  // namespace tobrins::platform::ui
namespace tobrins::ui::promotions {
class PromotionView;
}

namespace tobrins::ui::popup::promotions {

class MegaPromotionBonusRewardsProvider;

// The mega popup: the group's offers still on sale, one offer view each with its own price
// buttons, and below them the bonus strip; a "later" button whose meaning is the controller's. It
// buys nothing: the offer views' buy clicks leave on BuyButtonClick with this popup.
//
//   Content
//     CloseButton   the frame's
//     Background
//     Scroll/Viewport/Offers   vertical layout: the offer views, then "BonusRewards"
//     LaterButton
class MegaPromotionPopupProvider : public BasePopupProvider, public ui::promotions::IPromotionView {
public:
    static constexpr std::string_view ViewType = "MegaPromotionPopupProvider";
    static constexpr std::string_view TemplateKey = "MegaPromotionPopup";
    // The top padding of the layout above the offers, and when only the strip is left.
    static constexpr float BaseTopOffset = 22.0f;
    static constexpr float OnlyRewardsTopOffset = 470.0f;
    static void Build(platform::engine::GameObject& root);

    void Fill(const MegaPromotionViewData& data);
    // Replaces the offer views with one per offer, in order; an offer whose template makes no
    // offer view is left out, logged.
    void SetPromotions(const std::vector<MegaPromotionViewData::Offer>& promotions);
    // Fills the strip and keeps it after the offer views.
    void SetBonusRewards(const MegaPromotionViewData& data);
    void UpdateTopOffset();
    // Unix seconds of the server clock: the offers' timers, then the strip's status line.
    void UpdateTimer(std::int64_t timestamp);
    // Removes the offer's view when it has one.
    void DestroyPromotion(const std::string& promotionId);

    const std::string& MegaPromotionId() const { return megaPromotionId_; }
    // The offer views alive, by offer id.
    std::map<std::string, ui::promotions::PromotionView*> Promotions() const;
    MegaPromotionBonusRewardsProvider* BonusRewards() const { return bonusRewards_.Get(); }
    platform::ui::VerticalLayoutGroup* LayoutGroup() const { return layoutGroup_.Get(); }
    platform::ui::Button* LaterButton() const { return laterButton_.Get(); }

    platform::reactive::Observable<ui::promotions::PromotionBuyClickEvent> BuyButtonClick() const override {
        return buyButtonClick_.AsObservable();
    }
    platform::engine::GameObject& ViewRoot() override { return Owner(); }
    platform::reactive::Observable<platform::reactive::Unit> LaterButtonClick() const {
        return laterButtonClick_.AsObservable();
    }
    // The index of every bonus reward claimed on the strip.
    platform::reactive::Observable<std::int32_t> ClaimButtonStream() const { return claims_.AsObservable(); }

protected:
    void PopupAwake() override;

private:
    void DestroyPromotions();
    std::size_t LiveOfferCount() const;

    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<platform::ui::VerticalLayoutGroup> layoutGroup_;
    platform::ui::ComponentRef<MegaPromotionBonusRewardsProvider> bonusRewards_;
    platform::ui::ComponentRef<platform::ui::Button> laterButton_;
    std::vector<std::pair<std::string, platform::ui::ComponentRef<ui::promotions::PromotionView>>>
        promotions_;
    std::string megaPromotionId_;
    // The card cells of the offer views draw their cards from it.
    decltype(MegaPromotionViewData::CardModel) cardModels_;
    platform::reactive::Subject<ui::promotions::PromotionBuyClickEvent> buyButtonClick_;
    platform::reactive::Subject<platform::reactive::Unit> laterButtonClick_;
    platform::reactive::Subject<std::int32_t> claims_;
};

}  // namespace tobrins::ui::popup::promotions
