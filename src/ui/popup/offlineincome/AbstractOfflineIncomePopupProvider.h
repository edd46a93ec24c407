#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ads/IOfflineIncomePopupController.h"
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
}

namespace tobrins::ui::popup::offlineincome {

// What both offline-income popups show: the coins earned while away, the time away and the
// buttons that claim them. The mode's table names the template of this view type: the main
// game's popup or a live event's. It is also the open popup the shaft work redraws when a further
// absence joins the unclaimed reward.
//
//   Content
//     CloseButton   the frame's
//     Header, EarnedText, PassedTimeText
//     ClaimButton   the claim (a view may add more)
class AbstractOfflineIncomePopupProvider : public BasePopupProvider,
                                           public tobrins::ads::AbstractOfflineIncomePopupProvider {
public:
    static constexpr std::string_view ViewType = "AbstractOfflineIncomePopupProvider";
    static constexpr const char* EarnedKey = "OfflineIncomePopup_Earned";
    static constexpr const char* PassedTimeKey = "OfflineIncomePopup_PassedTime";

    void UpdateView(const BigInteger& earned, std::int64_t passedSeconds) override;

    // Fires once, at the first click of any claim button.
    platform::reactive::Observable<platform::reactive::Unit> ClaimRewardClicked() const {
        return claimClicked_.AsObservable();
    }

    tobrins::common::UILocale* EarnedText() const { return earnedText_.Get(); }
    tobrins::common::UILocale* PassedTimeText() const { return passedTimeText_.Get(); }
    const std::vector<platform::ui::ComponentRef<platform::ui::Button>>& ClaimButtons() const {
        return claimButtons_;
    }

protected:
    // The frame with the texts and one claim button; the view's own parts go into the content.
    static platform::engine::GameObject& BuildCommon(platform::engine::GameObject& root,
                                                     const char* headerKey, const char* claimKey,
                                                     float claimX);

    void PopupAwake() override;
    void OnDestroy() override;
    void AddClaimButton(platform::ui::Button* button);

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> earnedText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> passedTimeText_;
    std::vector<platform::ui::ComponentRef<platform::ui::Button>> claimButtons_;
    platform::reactive::Subject<platform::reactive::Unit> claimClicked_;
    platform::reactive::CompositeDisposable claimListeners_;
    bool claimed_ = false;
};

}  // namespace tobrins::ui::popup::offlineincome
