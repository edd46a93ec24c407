/*
 * Builds and drives one reward point. Build creates the named child objects, Awake looks them up
 * by the same names, and SetState shows or hides them for a reward's index and state. The names
 * are the only link between Build and Awake, so a rename has to be made in both. SetState also
 * stores the index that a later claim click sends out through claimed_, so a click reports the
 * reward the point was last given.
 */
#include "ui/promotions/MegaPromotionBonusRewardsPoint.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotions/MegaPromotionBonusStripState.h"

namespace tobrins::ui::promotions {
namespace {

using tobrins::promotions::MegaPromotionBonusStripState;

// The weak pointer does not keep the part alive: lock gives null when the part was not found or
// has since been destroyed, and the call then does nothing.
void SetActive(const std::weak_ptr<platform::engine::GameObject>& part, bool active) {
    if (const auto object = part.lock()) {
        object->SetActive(active);
    }
}

}  // namespace

MegaPromotionBonusRewardsPoint& MegaPromotionBonusRewardsPoint::Build(platform::engine::GameObject& parent,
                                                                      const char* name) {
    platform::engine::GameObject& holder = parent.CreateChild(name);
    platform::ui::RectTransform::Of(holder).SetSizeDelta({64.0f, 64.0f});
    for (const char* part : {"FullPoint", "Check"}) {
        platform::engine::GameObject& image = holder.CreateChild(part);
        platform::ui::RectTransform::Of(image).SetSizeDelta({48.0f, 48.0f});
        image.AddComponent<platform::ui::Image>();
    }
    platform::engine::GameObject& claim = holder.CreateChild("ClaimButton");
    platform::ui::RectTransform::Of(claim).SetSizeDelta({64.0f, 64.0f});
    claim.AddComponent<platform::ui::Image>();
    claim.AddComponent<platform::ui::Button>();
    platform::engine::GameObject& number = holder.CreateChild("Number");
    number.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    // The number alone.
    number.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return holder.AddComponent<MegaPromotionBonusRewardsPoint>();
}

std::unique_ptr<platform::engine::Behaviour> MegaPromotionBonusRewardsPoint::Clone() const {
    // The copy finds its own parts when it wakes.
    auto copy = std::make_unique<MegaPromotionBonusRewardsPoint>();
    // Only the index is carried over. The copy has a claimed_ subject of its own, so a listener of
    // the original has to subscribe to the copy as well.
    copy->index_ = index_;
    return copy;
}

// A child that is absent or lacks the expected component leaves its reference empty, and SetState
// then passes over that part.
void MegaPromotionBonusRewardsPoint::Awake() {
    platform::engine::GameObject* number = Owner().FindChild("Number");
    platform::engine::GameObject* claim = Owner().FindChild("ClaimButton");
    platform::engine::GameObject* check = Owner().FindChild("Check");
    platform::engine::GameObject* fullPoint = Owner().FindChild("FullPoint");
    number_.Reset(number != nullptr ? number->GetComponent<tobrins::common::UILocale>() : nullptr);
    claimButton_.Reset(claim != nullptr ? claim->GetComponent<platform::ui::Button>() : nullptr);
    check_ = check != nullptr ? check->Weak() : std::weak_ptr<platform::engine::GameObject>{};
    fullPoint_ = fullPoint != nullptr ? fullPoint->Weak() : std::weak_ptr<platform::engine::GameObject>{};
    if (auto* button = claimButton_.Get()) {
        // The handler reads index_ at the moment of the click, so this one subscription stays
        // right through later SetState calls. It captures this, which is why its life is tied to
        // the component.
        button->OnClick().Subscribe([this] { claimed_.OnNext(index_); }).AddTo(*this);
    }
}

void MegaPromotionBonusRewardsPoint::SetState(std::int32_t index,
                                              tobrins::promotions::MegaPromotionRewardState state) {
    index_ = index;
    const MegaPromotionBonusStripState::Point point = MegaPromotionBonusStripState::PointOf(index, state);
    if (auto* number = number_.Get()) {
        number->SetParams({std::to_string(point.Number)});
    }
    if (auto* button = claimButton_.Get()) {
        button->Owner().SetActive(point.ClaimButton);
    }
    SetActive(check_, point.Check);
    SetActive(fullPoint_, point.FullPoint);
}

}  // namespace tobrins::ui::promotions
