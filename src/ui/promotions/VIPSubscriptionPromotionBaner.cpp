/*
 * Runs the VIP banner: the more button raises the whole offer, and the button's label follows the
 * subscription state. Wiring happens on waking, and again whenever parts are set after that.
 * Destruction is final: isDestroyed_ stops both new wiring and label changes.
 */
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace tobrins::ui::promotions {

// The listeners and the destroyed flag are not copied, so a clone of any banner starts alive and
// unwired.
VIPSubscriptionPromotionBaner::VIPSubscriptionPromotionBaner(const VIPSubscriptionPromotionBaner& other)
    : VIPSubscriptionPromotionView(other), moreButton_(other.moreButton_), buttonText_(other.buttonText_) {}

std::unique_ptr<platform::engine::Behaviour> VIPSubscriptionPromotionBaner::Clone() const {
    return std::unique_ptr<VIPSubscriptionPromotionBaner>(new VIPSubscriptionPromotionBaner(*this));
}

void VIPSubscriptionPromotionBaner::OnCloned(const platform::engine::CloneMap& map) {
    VIPSubscriptionPromotionView::OnCloned(map);
    moreButton_.Remap(map);
    buttonText_.Remap(map);
}

void VIPSubscriptionPromotionBaner::SetBanerParts(const BanerParts& parts) {
    moreButton_.Reset(parts.MoreButton);
    buttonText_.Reset(parts.ButtonText);
    if (IsAwake()) {
        SubscribeMoreButton();
    }
}

void VIPSubscriptionPromotionBaner::Awake() {
    SubscribeMoreButton();
}

void VIPSubscriptionPromotionBaner::SubscribeMoreButton() {
    // Dropping the former subscription makes this repeatable: new parts replace the old button,
    // and the same button set twice still raises once per click.
    moreListeners_.Clear();
    if (platform::ui::Button* button = moreButton_.Get(); button != nullptr && !isDestroyed_) {
        // The host opens the offer by the model's promotion id.
        moreListeners_.Add(
            button->OnClick().Subscribe([this](const platform::reactive::Unit&) { RaiseBuyClick(Datas()); }));
    }
}

bool VIPSubscriptionPromotionBaner::IsDestroyed() const {
    // The own flag is tested first, so the owner is not asked once OnDestroy has run. The owner's
    // answer covers the time before that.
    return isDestroyed_ || Owner().IsDestroyed();
}

void VIPSubscriptionPromotionBaner::SetState(bool isVipActive) {
    if (IsDestroyed()) {
        return;
    }
    if (tobrins::common::UILocale* text = buttonText_.Get(); text != nullptr) {
        text->SetNewToken(isVipActive ? "VipNoAdsBanner_ActiveButtonText" : "Button_Text_More");
    }
}

void VIPSubscriptionPromotionBaner::OnDestroy() {
    // Set along with clearing the listeners, so that parts set later cannot wire the button again.
    isDestroyed_ = true;
    moreListeners_.Clear();
}

}  // namespace tobrins::ui::promotions
