#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/promotions/RubyPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::input {
class PointerDevice;
}
namespace tobrins::platform::ui {
class Button;
class RectTransform;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

class RubyPromotionLevelCountEmptyPanelView;
class RubyPromotionLevelCountPanelView;
class RubyPromotionLevelPanelView;
class RubyPromotionRewardEmptyPanelView;

// The ruby pass popup: the bonus and the premium track's worth, the price with the buy button (a
// "premium bought" line once bought), the info button, the rows of the level keys in a vertical
// scroll, and a tooltip that says why a reward cannot be claimed yet.
//
//   Content
//     CloseButton   the frame's
//     Bonus, PremiumValue, InfoButton
//     Scroll/Viewport/Rows     the reward column: RubyPromotionLevelPanelView per level key, top
//                              down, then the border (RubyPromotionRewardEmptyPanelView)
//     Scroll/Viewport/Levels   the level column: the start cap, RubyPromotionLevelCountPanelView
//                              per level key, the end cap (RubyPromotionLevelCountEmptyPanelView);
//                              it follows the reward column as it scrolls
//     BuyButton     its label shows the price
//     PremiumPurchased
//     Tooltip/Text
class RubyPromotionPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "RubyPromotionPopupProvider";
    static constexpr std::string_view TemplateKey = "RubyPromotionPopup";
    // The tooltip over the pressed side, and the room kept above the scrolled-to row.
    static constexpr float RewardTooltipOffsetY = 131.0f;
    static constexpr float ScrollOffset = 100.0f;
    // The height of the level column's caps and of the border after the last row.
    static constexpr float CapHeight = 40.0f;
    static void Build(platform::engine::GameObject& root);

    // Rebuilds every row; the row whose key is the player's level index + 1 shows the separator.
    void UpdatePopup(const RubyPromotionViewData& data, std::int32_t currentLevel);
    // Scrolls to the row the player wants: everything claimed, the last; else the first claimable
    // free reward; else (bought) the first claimable premium one; else the last claimed free one
    // unless it is the last free one; else the first row.
    void UpdateScrollPosition();
    std::size_t ScrollTarget() const;
    // Shows the tooltip over the side; a later press of the primary pointer outside the tooltip hides
    // it, one inside keeps it.
    void ShowCantClaimRewardTooltip(std::int32_t level, bool isPremium, const std::string& textToken);
    void HideTooltip();
    bool IsTooltipShown() const;
    // The presses the tooltip watches.
    void SetDependencies(platform::input::PointerDevice* pointer) { pointer_ = pointer; }
    void ClaimContent(std::int32_t level, bool isPremium);
    void UnlockPremiumContent();
    platform::ui::RectTransform* GetRewardRoot(std::int32_t level, bool isPremium) const;

    platform::reactive::Observable<std::pair<std::int32_t, bool>> ClaimClicked() const {
        return claimClicked_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> OnBuyButtonClicked() const;
    platform::reactive::Observable<platform::reactive::Unit> OnPopupInfoClicked() const;
    RubyPromotionLevelPanelView* Row(std::int32_t level) const;
    std::size_t RowCount() const { return rows_.size(); }
    RubyPromotionLevelCountPanelView* LevelRow(std::int32_t level) const;
    RubyPromotionLevelCountEmptyPanelView* EndCap() const { return endCap_.Get(); }
    RubyPromotionRewardEmptyPanelView* Border() const { return border_.Get(); }

protected:
    void PopupAwake() override;
    void OnDestroy() override;

private:
    void ClearColumns();
    // The level column stands where the scrolled reward column stands.
    void FollowScroll();

    RubyPromotionViewData data_;
    std::vector<std::pair<std::int32_t, platform::ui::ComponentRef<RubyPromotionLevelPanelView>>> rows_;
    std::vector<std::pair<std::int32_t, platform::ui::ComponentRef<RubyPromotionLevelCountPanelView>>>
        levelRows_;
    platform::ui::ComponentRef<RubyPromotionLevelCountEmptyPanelView> startCap_;
    platform::ui::ComponentRef<RubyPromotionLevelCountEmptyPanelView> endCap_;
    platform::ui::ComponentRef<RubyPromotionRewardEmptyPanelView> border_;
    platform::ui::ComponentRef<platform::ui::RectTransform> rowsRoot_;
    platform::ui::ComponentRef<platform::ui::RectTransform> levelsRoot_;
    platform::input::PointerDevice* pointer_ = nullptr;
    platform::reactive::CompositeDisposable tooltipWatch_;
    platform::reactive::CompositeDisposable scrollWatch_;
    platform::reactive::Subject<std::pair<std::int32_t, bool>> claimClicked_;
};

}  // namespace tobrins::ui::popup::promotions
