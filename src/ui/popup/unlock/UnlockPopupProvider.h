#pragma once

#include <optional>
#include <string_view>

#include "balance/CardViewModel.h"
#include "balance/PortraitViewData.h"
#include "platform/engine/tween/Tween.h"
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
namespace tobrins::ui::window::cards {
class CardProvider;
}
namespace tobrins::ui::window::portrait {
class PortraitProvider;
}

namespace tobrins::ui::popup::unlock {

// The popup of what has just become available: one card, rare item or legendary item at a time,
// each brought in by a short show animation, and a next button that steps on. The button takes a
// tap only once the animation is over and the last tap has been answered, so that a quick second
// tap never skips an entry.
//
// Its parts, by path under "Content": "Header", "Entry" (the animated part) with "Entry/Card",
// "Entry/RareItem" and "Entry/LegendaryItem", and "NextButton".
class UnlockPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "UnlockPopupProvider";
    static constexpr std::string_view TemplateKey = "UnlockPopup";
    static constexpr std::string_view CardHeaderToken = "CardUnlockPopup_HeaderText";
    static constexpr std::string_view ItemHeaderToken = "CardUnlockPopupBase_HeaderItem";
    static constexpr double ShowAnimationSeconds = 0.3;

    // Exactly one is set.
    struct ViewData {
        std::optional<balance::CardViewModel> Card;
        std::optional<balance::PortraitViewData> RareItem;
        std::optional<balance::PortraitViewData> LegendaryItem;
    };

    static void Build(platform::engine::GameObject& root);

    // Shows one entry.
    void SetValue(const ViewData& value);
    platform::reactive::Observable<platform::reactive::Unit> NextButtonClickedStream() const;
    // True from a tap on next until the next entry is shown.
    bool LockByTap() const { return lockByTap_; }
    void SetLockByTap(bool locked) { lockByTap_ = locked; }
    bool IsShowAnimationPlaying() const;

    tobrins::common::UILocale* Header() const { return header_.Get(); }
    platform::ui::Button* NextButton() const { return nextButton_.Get(); }
    window::cards::CardProvider* CardView() const { return card_.Get(); }
    window::portrait::PortraitProvider* RareItemView() const { return rareItem_.Get(); }
    window::portrait::PortraitProvider* LegendaryItemView() const { return legendaryItem_.Get(); }

protected:
    void PopupAwake() override;
    void Update() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    std::weak_ptr<platform::engine::GameObject> entry_;
    platform::ui::ComponentRef<window::cards::CardProvider> card_;
    platform::ui::ComponentRef<window::portrait::PortraitProvider> rareItem_;
    platform::ui::ComponentRef<window::portrait::PortraitProvider> legendaryItem_;
    platform::ui::ComponentRef<platform::ui::Button> nextButton_;
    platform::engine::tween::Tween showAnimation_;
    bool lockByTap_ = false;
};

}  // namespace tobrins::ui::popup::unlock
