#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balance/MegaPromotionBonusReward.h"
#include "platform/assets/Sprite.h"
#include "promotions/BonusRewardMetaData.h"
#include "promotions/MegaPromotionsRewardsData.h"
#include "promotions/PromotionRewardViewData.h"
#include "promotions/PromotionViewData.h"
#include "promotions/PromotionViewInstanceData.h"

namespace tobrins::balance {
class CardViewModel;
}

namespace tobrins::ui::popup::promotions {

// What one mega popup shows: the group's offers still on sale with the view each is drawn by, the
// bonus rewards with the page of them the strip shows, and the popup's background.
struct MegaPromotionViewData {
    struct Offer {
        std::string PromotionId;
        tobrins::promotions::PromotionViewData Data;
        tobrins::promotions::PromotionViewInstanceData View;
    };

    // In group order.
    std::vector<Offer> Promotions;
    // In config order; without states or cells when the saved slots do not match them.
    std::vector<balance::MegaPromotionBonusReward> BonusRewards;
    // The saved slots the strip's points show; empty before the first check.
    tobrins::promotions::MegaPromotionsRewardsData Slots;
    tobrins::promotions::BonusRewardMetaData BonusRewardMetaData;
    std::string MegaPromotionId;
    std::optional<platform::assets::Sprite> Background;
    // Open the info popup of a card or chest id, without waiting.
    std::function<void(const std::string& cardId)> OnCardInfoButtonClicked;
    std::function<void(const std::string& chestId)> OnChestInfoButtonClicked;
    // The card a card cell draws; none leaves the cell without its card.
    std::function<std::optional<balance::CardViewModel>(const tobrins::promotions::PromotionRewardViewData&)>
        CardModel;

    // The rewards of the page the strip shows; the last page of a list that is no multiple of
    // three is short.
    std::vector<balance::MegaPromotionBonusReward> GetRewardsDataToView() const {
        return balance::MegaPromotionBonusReward::Page(BonusRewards, BonusRewardMetaData);
    }
    // The offer ids in group order.
    std::vector<std::string> PromotionIds() const;
};

}  // namespace tobrins::ui::popup::promotions
