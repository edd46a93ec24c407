#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/promotions/PromotionRewardCells.h"

namespace tobrins::ui::promotions {
class MegaPromotionBonusRewardsStateProvider;
class PromotionCardReward;
class PromotionChestReward;
class PromotionNoAdsReward;
class PromotionSingleReward;
}  // namespace tobrins::ui::promotions

namespace tobrins::ui::popup::promotions {

struct MegaPromotionViewData;

// The mega popup's bonus strip: a cell for each reward of the page shown, made from the cell
// template its model asks for, and the state below them (points, slider, status line). A reward
// without a model, or with a model no template draws, gets no cell; the points still show it.
//
//   RewardRoot   where the cells are placed
//   State        the points, slider and status line
//   Templates    hidden: "Single", "Chest", "Card", "NoAds"
class MegaPromotionBonusRewardsProvider : public platform::engine::Behaviour {
public:
    static MegaPromotionBonusRewardsProvider& Build(platform::engine::GameObject& parent, const char* name);

    // Replaces the cells of an earlier fill with those of this page, then fills the state.
    void Fill(const MegaPromotionViewData& data);
    // The status line with the time as it stands now.
    void UpdateTimer();
    // The index of every reward claimed on a point.
    platform::reactive::Observable<std::int32_t> ClaimButtonStream() const { return claims_.AsObservable(); }

    // The cells of the last fill, in page order.
    std::vector<platform::engine::GameObject*> RewardCells() const;

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<ui::promotions::MegaPromotionBonusRewardsStateProvider> state_;
    platform::ui::ComponentRef<ui::promotions::PromotionSingleReward> singleReward_;
    platform::ui::ComponentRef<ui::promotions::PromotionChestReward> chestReward_;
    platform::ui::ComponentRef<ui::promotions::PromotionCardReward> cardReward_;
    platform::ui::ComponentRef<ui::promotions::PromotionNoAdsReward> noAdsReward_;
    ui::promotions::PromotionRewardCells rewardCells_;
    platform::reactive::Subject<std::int32_t> claims_;
};

}  // namespace tobrins::ui::popup::promotions
