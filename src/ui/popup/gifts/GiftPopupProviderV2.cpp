/*
 * Extends the shared gift frame with a countdown and a bottom text. Show lets the base fill its
 * parts, then sets this layout's tokens and stores the end time, from which UpdateTimer works out
 * the time left at once and again on each tick.
 */
#include "ui/popup/gifts/GiftPopupProviderV2.h"

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::gifts {

void GiftPopupProviderV2::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildGiftFrame(root, "GiftPopup_Get");
    commonpopups::parts::Text(content, "Timer", 350.0f, 56.0f, "SimpleText");
    commonpopups::parts::Text(content, "BottomDescription", -300.0f, 110.0f, "SimpleText");
    root.AddComponent<GiftPopupProviderV2>();
}

void GiftPopupProviderV2::Show(const GiftViewData& viewData) {
    GiftPopupProviderBase::Show(viewData);
    // Comes after the base's Show, so this key is the last title set.
    SetTitle(viewData.TitleKeyV2());
    platform::engine::GameObject& owner = Owner();
    if (auto* timer = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Content/Timer").Get()) {
        timer->SetNewToken(viewData.TimerDescription());
    }
    if (auto* bottom =
            common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Content/BottomDescription").Get()) {
        bottom->SetNewToken(viewData.BottomDescription());
    }
    endTimeStamp_ = viewData.EndTimeStamp;
    UpdateTimer();
}

void GiftPopupProviderV2::UpdateTimer() {
    platform::engine::GameObject* timer = Owner().FindChild("Content/Timer");
    if (timer == nullptr) {
        return;
    }
    const std::int64_t left = endTimeStamp_ - tobrins::common::ServerTime::CurrentUtc();
    // An end of 0 also lands here, since the difference is then negative. An end 90 seconds ahead
    // gives 90 and shows the timer again if it was hidden.
    if (left < 1) {
        timer->SetActive(false);
        return;
    }
    timer->SetActive(true);
    if (auto* locale = timer->GetComponent<tobrins::common::UILocale>()) {
        locale->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(left, 3)});
    }
}

}  // namespace tobrins::ui::popup::gifts
