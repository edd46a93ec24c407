/*
 * Presents one VIP variant and republishes the click of its platform button as that variant's
 * data. Parts are set first, then Initilize wires the click and fills the two labels; it can be
 * repeated to show another variant.
 */
#include "ui/promotions/VIPButton.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"

namespace tobrins::ui::promotions {

// The subject and the listeners are not copied, so a clone starts without subscribers and raises
// nothing until its own Initilize.
VIPButton::VIPButton(const VIPButton& other)
    : platform::engine::Behaviour(other),
      button_(other.button_),
      price_(other.price_),
      duration_(other.duration_),
      viewData_(other.viewData_) {}

std::unique_ptr<platform::engine::Behaviour> VIPButton::Clone() const {
    return std::unique_ptr<VIPButton>(new VIPButton(*this));
}

void VIPButton::OnCloned(const platform::engine::CloneMap& map) {
    button_.Remap(map);
    price_.Remap(map);
    duration_.Remap(map);
}

// Only keeps the references: a button or label set after Initilize stays unwired and unfilled
// until the next call.
void VIPButton::SetParts(const Parts& parts) {
    button_.Reset(parts.Button);
    price_.Reset(parts.Price);
    duration_.Reset(parts.Duration);
}

void VIPButton::Initilize(const tobrins::promotions::PromotionViewData& viewData) {
    // Cleared before subscribing again, or a second Initilize would make one click raise the
    // variant twice.
    listeners_.Clear();
    viewData_ = viewData;
    if (platform::ui::Button* button = button_.Get(); button != nullptr) {
        listeners_.Add(button->OnClick().Subscribe(
            [this](const platform::reactive::Unit&) { clicked_.OnNext(viewData_); }));
    }
    if (tobrins::common::UILocale* price = price_.Get(); price != nullptr) {
        price->SetParams({viewData.PriceText()});
    }
    if (tobrins::common::UILocale* duration = duration_.Get(); duration != nullptr) {
        duration->SetParams(
            {VIPSubscriptionPromotionView::GetDays(VIPSubscriptionPromotionView::GetDuraton(viewData))});
    }
}

}  // namespace tobrins::ui::promotions
