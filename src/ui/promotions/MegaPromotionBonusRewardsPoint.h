#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/MegaPromotionRewardState.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::promotions {

// One point of the mega popup's bonus strip: the reward's number, a claim button while it is
// claimable, a check once claimed, the plain point otherwise. A claim click tells the reward's index.
class MegaPromotionBonusRewardsPoint : public platform::engine::Behaviour {
public:
    // The parts under `parent`: "Number" (a text), "Check", "ClaimButton" (a button), "FullPoint".
    static MegaPromotionBonusRewardsPoint& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetState(std::int32_t index, tobrins::promotions::MegaPromotionRewardState state);
    platform::reactive::Observable<std::int32_t> OnClaimButtonClicked() const {
        return claimed_.AsObservable();
    }

    std::int32_t Index() const { return index_; }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> number_;
    platform::ui::ComponentRef<platform::ui::Button> claimButton_;
    std::weak_ptr<platform::engine::GameObject> check_;
    std::weak_ptr<platform::engine::GameObject> fullPoint_;
    platform::reactive::Subject<std::int32_t> claimed_;
    std::int32_t index_ = 0;
};

}  // namespace tobrins::ui::promotions
