/*
 * Drives the VIP popup, which switches between a buying area and a subscription area. SetData
 * gives each variant to its button, and the buttons' clicks are merged into one buy stream.
 * SetSubscriptionState chooses the area, while the time object feeds the length and time left to
 * the enable view. These calls are independent: setting the time object does not switch the area.
 */
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"

#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "shop/VIPTimeRemainingData.h"
#include "ui/promotions/EnableVIPView.h"
#include "ui/promotions/VIPButton.h"

namespace tobrins::ui::promotions {

namespace {

// The areas are held weakly, so this view neither keeps them alive nor touches them after they are
// gone; a null part becomes an empty reference that SetVipPartActive ignores.
std::weak_ptr<platform::engine::GameObject> WeakOfVipPart(platform::engine::GameObject* object) {
    return object != nullptr ? object->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

void SetVipPartActive(const std::weak_ptr<platform::engine::GameObject>& object, bool active) {
    if (const auto locked = object.lock(); locked != nullptr) {
        locked->SetActive(active);
    }
}

}  // namespace

// The buy subject, the time listener and routed_ start fresh: a clone has no subscribers, follows
// no time object and routes its own buttons.
VIPSubscriptionPromotionPopup::VIPSubscriptionPromotionPopup(const VIPSubscriptionPromotionPopup& other)
    : VIPSubscriptionPromotionView(other),
      buyingField_(other.buyingField_),
      subcriptionInfo_(other.subcriptionInfo_),
      vipVariant1Button_(other.vipVariant1Button_),
      vipVariant2Button_(other.vipVariant2Button_),
      enableVIPView_(other.enableVIPView_),
      closeButton_(other.closeButton_),
      privacyPolicyButton_(other.privacyPolicyButton_) {}

std::unique_ptr<platform::engine::Behaviour> VIPSubscriptionPromotionPopup::Clone() const {
    return std::unique_ptr<VIPSubscriptionPromotionPopup>(new VIPSubscriptionPromotionPopup(*this));
}

void VIPSubscriptionPromotionPopup::OnCloned(const platform::engine::CloneMap& map) {
    VIPSubscriptionPromotionView::OnCloned(map);
    // Plain weak references have no Remap of their own, so the result is assigned back; without
    // this a clone would switch the template's areas.
    buyingField_ = platform::ui::RemapObject(buyingField_, map);
    subcriptionInfo_ = platform::ui::RemapObject(subcriptionInfo_, map);
    vipVariant1Button_.Remap(map);
    vipVariant2Button_.Remap(map);
    enableVIPView_.Remap(map);
    closeButton_.Remap(map);
    privacyPolicyButton_.Remap(map);
}

void VIPSubscriptionPromotionPopup::SetPopupParts(const PopupParts& parts) {
    buyingField_ = WeakOfVipPart(parts.BuyingField);
    subcriptionInfo_ = WeakOfVipPart(parts.SubcriptionInfo);
    vipVariant1Button_.Reset(parts.VipVariant1Button);
    vipVariant2Button_.Reset(parts.VipVariant2Button);
    enableVIPView_.Reset(parts.EnableView);
    closeButton_.Reset(parts.CloseButton);
    privacyPolicyButton_.Reset(parts.PrivacyPolicyButton);
    if (IsAwake()) {
        RouteButtons();
    }
}

void VIPSubscriptionPromotionPopup::Awake() {
    RouteButtons();
}

void VIPSubscriptionPromotionPopup::OnDestroy() {
    // The time object outlives this view and its handler captures this, so following has to end
    // here.
    timeRemainingListener_.Dispose();
}

void VIPSubscriptionPromotionPopup::RouteButtons() {
    if (routed_) {
        return;
    }
    for (VIPButton* button : {vipVariant1Button_.Get(), vipVariant2Button_.Get()}) {
        if (button != nullptr) {
            // Set only when a button is found. If the view wakes before its parts are set, the
            // flag stays false and SetPopupParts can still route. Routing once is enough for later
            // fills, because Initilize renews the variant button's inner listener but leaves its
            // Clicked subject in place.
            routed_ = true;
            button->Clicked()
                .Subscribe([this](const tobrins::promotions::PromotionViewData& content) {
                    buyVIPButtonClicked_.OnNext(content);
                })
                .AddTo(Owner());
        }
    }
}

bool VIPSubscriptionPromotionPopup::SetData(const tobrins::promotions::PromotionMultyContentViewData& datas) {
    // When the base declines the data, the buttons keep the variants they already show.
    if (!VIPSubscriptionPromotionView::SetData(datas)) {
        return false;
    }
    const std::size_t count = Datas().contentListsCollection.size();
    // Logged but not fatal. With one variant the first button is filled and the second hidden;
    // with none both are hidden. Three variants pass without a log line, and the third has no
    // button.
    if (count < 2) {
        platform::log::Logger::Error("Promotions> the VIP offer {} has {} variant(s), not two",
                                     datas.PromotionId, count);
    }
    std::size_t index = 0;
    for (VIPButton* button : {vipVariant1Button_.Get(), vipVariant2Button_.Get()}) {
        if (button != nullptr) {
            button->Owner().SetActive(index < count);
            if (index < count) {
                button->Initilize(Datas()[index]);
            }
        }
        // Advances even past a missing button, so the second button always takes variant 1 and
        // never slides to variant 0.
        ++index;
    }
    return true;
}

void VIPSubscriptionPromotionPopup::SetSubscriptionState(bool isActive) {
    // The two areas get opposite values, so one call both shows the right one and hides the other.
    SetVipPartActive(subcriptionInfo_, isActive);
    SetVipPartActive(buyingField_, !isActive);
}

void VIPSubscriptionPromotionPopup::SetVIPTimeRemainingDataObject(
    const shop::VIPTimeRemainingData* vipTimeRemainingDataObject) {
    // Ends the former subscription before the null check, which is how passing null stops the
    // updates. The values last shown stay in place.
    timeRemainingListener_.Set(platform::reactive::Disposable{});
    if (vipTimeRemainingDataObject == nullptr) {
        return;
    }
    timeRemainingListener_.Set(vipTimeRemainingDataObject->TimeRemainingChanged().Subscribe(
        [this](std::int64_t timeRemaining) { TimerUpdate(timeRemaining); }));
    // Shows the current values at once instead of waiting for the next change. It is also the only
    // step here that passes the length on; the change handler updates just the time left.
    SetRemainingTime(vipTimeRemainingDataObject->Duration(), vipTimeRemainingDataObject->TimeRemaining());
}

void VIPSubscriptionPromotionPopup::SetRemainingTime(std::int64_t duration, std::int64_t timeRemaining) {
    if (EnableVIPView* view = enableVIPView_.Get(); view != nullptr) {
        view->SetValues(duration, timeRemaining);
    }
}

void VIPSubscriptionPromotionPopup::TimerUpdate(std::int64_t timeRemaining) {
    if (EnableVIPView* view = enableVIPView_.Get(); view != nullptr) {
        view->SetTimeBeforeEnd(timeRemaining);
    }
}

// Gives the stream of the button held at the time of the call, or a default Observable when there
// is none. A caller who subscribed earlier stays with the old button if SetPopupParts later brings
// another.
platform::reactive::Observable<platform::reactive::Unit>
VIPSubscriptionPromotionPopup::PrivacyPolicyButtonClicked() const {
    platform::ui::Button* button = privacyPolicyButton_.Get();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit> VIPSubscriptionPromotionPopup::Close() const {
    platform::ui::Button* button = closeButton_.Get();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace tobrins::ui::promotions
