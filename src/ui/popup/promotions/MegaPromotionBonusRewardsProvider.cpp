/*
 * Lays out the bonus strip and fills it from the view data of a mega promotion. Build creates the
 * row, the state and the hidden templates by name, and Awake finds them again by the same names.
 * Fill then copies one template per drawable reward into the row and passes slots and opening
 * times to the state. Claims travel the other way: the state reports an index, and claims_ passes
 * it on to whoever listens to this strip.
 */
#include "ui/popup/promotions/MegaPromotionBonusRewardsProvider.h"

#include <cstddef>
#include <optional>
#include <string>

#include "balance/CardViewModel.h"
#include "balance/MegaPromotionBonusReward.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/promotions/MegaPromotionViewData.h"
#include "ui/promotions/MegaPromotionBonusRewardsStateProvider.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionRewardCellTemplates.h"
#include "ui/promotions/PromotionSingleReward.h"

namespace tobrins::ui::popup::promotions {
namespace {

using platform::engine::GameObject;
using tobrins::promotions::PromotionRewardViewData;
using ui::promotions::MegaPromotionBonusRewardsStateProvider;
using ui::promotions::PromotionCardReward;
using ui::promotions::PromotionChestReward;
using ui::promotions::PromotionNoAdsReward;
using ui::promotions::PromotionRewardCellTemplates;
using ui::promotions::PromotionSingleReward;

constexpr float kStripCellSize = 180.0f;

// Forwards a cell's info clicks as the id of what it shows, for as long as the cell lives.
void ForwardInfoClicks(platform::reactive::Observable<platform::reactive::Unit> clicks,
                       const std::function<void(const std::string&)>& onClick, std::string id,
                       GameObject& cell) {
    // The callback and the id are held by value, so a click needs nothing of the view data the
    // cell was filled from. An empty callback is accepted and makes the click do nothing.
    clicks
        .Subscribe([onClick, id = std::move(id)](const platform::reactive::Unit&) {
            if (onClick) {
                onClick(id);
            }
        })
        .AddTo(cell);
}

}  // namespace

MegaPromotionBonusRewardsProvider& MegaPromotionBonusRewardsProvider::Build(GameObject& parent,
                                                                            const char* name) {
    GameObject& holder = parent.CreateChild(name);
    platform::ui::RectTransform::Of(holder).SetSizeDelta({900.0f, 420.0f});
    GameObject& rewardRoot = holder.CreateChild("RewardRoot");
    platform::ui::RectTransform::Of(rewardRoot).SetSizeDelta({900.0f, kStripCellSize});
    // The row sits 110 above the holder's middle and the state 110 below it, so the two do not
    // overlap.
    platform::ui::RectTransform::Of(rewardRoot).SetAnchoredPosition({0.0f, 110.0f});
    auto& row = rewardRoot.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(60.0f);
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    MegaPromotionBonusRewardsStateProvider& state =
        MegaPromotionBonusRewardsStateProvider::Build(holder, "State");
    platform::ui::RectTransform::Of(state.Owner()).SetAnchoredPosition({0.0f, -110.0f});
    GameObject& templates = holder.CreateChild("Templates");
    // Switched off as a whole, so the templates themselves are not seen; they serve only as
    // sources for the cells.
    templates.SetActive(false);
    PromotionRewardCellTemplates::BuildSingle(templates, "Single", kStripCellSize);
    PromotionRewardCellTemplates::BuildChest(templates, "Chest", kStripCellSize);
    PromotionRewardCellTemplates::BuildCard(templates, "Card", kStripCellSize, "MegaPromotionPopup.Card");
    PromotionRewardCellTemplates::BuildNoAds(templates, "NoAds", kStripCellSize, false);
    // Added last, so the children that Awake looks up by name exist whenever it runs.
    return holder.AddComponent<MegaPromotionBonusRewardsProvider>();
}

// The paths here repeat the names given in Build; a name changed on one side only leaves its
// reference without a target.
void MegaPromotionBonusRewardsProvider::Awake() {
    rewardCells_.SetRoot(Owner().FindChild("RewardRoot"));
    state_ = ui::common::parts::ComponentAt<MegaPromotionBonusRewardsStateProvider>(Owner(), "State");
    singleReward_ = ui::common::parts::ComponentAt<PromotionSingleReward>(Owner(), "Templates/Single");
    chestReward_ = ui::common::parts::ComponentAt<PromotionChestReward>(Owner(), "Templates/Chest");
    cardReward_ = ui::common::parts::ComponentAt<PromotionCardReward>(Owner(), "Templates/Card");
    noAdsReward_ = ui::common::parts::ComponentAt<PromotionNoAdsReward>(Owner(), "Templates/NoAds");
    if (MegaPromotionBonusRewardsStateProvider* state = state_.Get(); state != nullptr) {
        // Listeners subscribe to claims_ rather than to the state, so they need not know whether a
        // state was found. The handler uses a bare this, which is why the subscription is tied to
        // this component's life.
        state->ClaimButtonStream()
            .Subscribe([this](std::int32_t index) { claims_.OnNext(index); })
            .AddTo(*this);
    }
}

std::vector<GameObject*> MegaPromotionBonusRewardsProvider::RewardCells() const {
    return rewardCells_.Cells();
}

void MegaPromotionBonusRewardsProvider::Fill(const MegaPromotionViewData& data) {
    // Fill may run again on an open popup; without clearing, the new cells would be added after
    // the old ones.
    rewardCells_.Clear();
    for (const balance::MegaPromotionBonusReward& reward : data.GetRewardsDataToView()) {
        if (!reward.Model.has_value()) {
            continue;
        }
        const PromotionRewardViewData& model = *reward.Model;
        // The first match decides: resource, then chest, then card, and the reward type is looked
        // at only when none of these is set. A model with both a resource and a chest gets just
        // the resource cell.
        if (model.Resource.has_value()) {
            if (PromotionSingleReward* cell = rewardCells_.Create(singleReward_); cell != nullptr) {
                cell->SetData(model);
            }
        } else if (model.Chest.has_value()) {
            if (PromotionChestReward* cell = rewardCells_.Create(chestReward_); cell != nullptr) {
                cell->SetData(model);
                ForwardInfoClicks(cell->ButtonClickStream(), data.OnChestInfoButtonClicked, model.Chest->Id,
                                  cell->Owner());
            }
        } else if (model.CardId.has_value()) {
            if (PromotionCardReward* cell = rewardCells_.Create(cardReward_); cell != nullptr) {
                cell->SetData(model);
                // The card's look is optional twice over: the view data may have no lookup, and
                // the lookup may find no card. The cell then keeps what SetData gave it, and its
                // info click still works.
                if (data.CardModel) {
                    if (const std::optional<balance::CardViewModel> card = data.CardModel(model);
                        card.has_value()) {
                        cell->ShowCard(*card, model.Amount);
                    }
                }
                ForwardInfoClicks(cell->ButtonClickStream(), data.OnCardInfoButtonClicked, *model.CardId,
                                  cell->Owner());
            }
        } else if (model.Type == config::UniversalRewardType::TemporaryNoAds) {
            if (PromotionNoAdsReward* cell = rewardCells_.Create(noAdsReward_); cell != nullptr) {
                cell->SetData(model);
            }
        }
    }
    if (MegaPromotionBonusRewardsStateProvider* state = state_.Get(); state != nullptr) {
        // The state gets a function instead of fixed times, so each call asks the reward for its
        // time anew. The function owns a copy of the rewards and can outlive data. An index
        // outside the list gives 0: with three rewards, 0 to 2 are looked up, while -1 and 3
        // return 0.
        state->Fill(data.Slots, data.BonusRewardMetaData,
                    [rewards = data.BonusRewards](std::int32_t index) -> std::int64_t {
                        return index >= 0 && static_cast<std::size_t>(index) < rewards.size()
                                   ? rewards[static_cast<std::size_t>(index)].TimeToOpen()
                                   : 0;
                    });
    }
}

void MegaPromotionBonusRewardsProvider::UpdateTimer() {
    // Only the state shows time, so the cells are left as they are.
    if (MegaPromotionBonusRewardsStateProvider* state = state_.Get(); state != nullptr) {
        state->UpdateTimer();
    }
}

}  // namespace tobrins::ui::popup::promotions
