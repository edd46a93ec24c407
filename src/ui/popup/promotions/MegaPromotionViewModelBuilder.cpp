/*
 * Gathers the data of one mega popup from the services and the source functions into a single
 * MegaPromotionViewData. Offers come first, then the bonus rewards, slots and page data, then the
 * callbacks and the background. Missing pieces are left out or left empty, so a result is returned
 * even for a group with nothing to show.
 */
#include "ui/popup/promotions/MegaPromotionViewModelBuilder.h"

#include <utility>

#include "balance/CardViewModel.h"
#include "balance/PromotionsContentConvertService.h"
#include "common/ISpriteProvider.h"
#include "platform/log/Logger.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionModeConfigs.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"

namespace tobrins::ui::popup::promotions {

// The services are held by reference and must outlive the builder; the sources are moved in and
// belong to it.
MegaPromotionViewModelBuilder::MegaPromotionViewModelBuilder(
    const tobrins::promotions::MegaPromotionsViewService& views,
    const tobrins::promotions::MegaPromotionsInfoProvider& info,
    const tobrins::promotions::PromotionModeConfigs& configs,
    const balance::PromotionsContentConvertService& convert, const PromotionRewardModelService& rewards,
    Sources sources)
    : views_(views),
      info_(info),
      configs_(configs),
      convert_(convert),
      rewards_(rewards),
      sources_(std::move(sources)) {}

MegaPromotionViewData MegaPromotionViewModelBuilder::GetMegaPromotionViewModel(
    const std::string& megaPromotionId) const {
    MegaPromotionViewData data;
    data.MegaPromotionId = megaPromotionId;
    for (const std::string& offerId : info_.GetPromotions(megaPromotionId)) {
        // Calling an empty std::function throws, so an unset source is treated as having no
        // answer.
        std::optional<tobrins::promotions::PromotionViewData> model =
            sources_.OfferViewModel ? sources_.OfferViewModel(offerId) : std::nullopt;
        std::optional<tobrins::promotions::PromotionViewInstanceData> view =
            sources_.OfferPopupView ? sources_.OfferPopupView(offerId) : std::nullopt;
        // An offer needs both its model and its view. If the second of three ids lacks one, the
        // result holds the first and third, still in group order.
        if (!model.has_value() || !view.has_value()) {
            continue;
        }
        data.Promotions.push_back({offerId, std::move(*model), std::move(*view)});
    }
    data.BonusRewards = GetCurrentBonusRewardData(megaPromotionId);
    if (const tobrins::promotions::MegaPromotionsRewardsData* slots = views_.SavedSlots(megaPromotionId);
        slots != nullptr) {
        // The slots are copied, so the data does not depend on the saved ones afterwards. With
        // none saved the default value stays.
        data.Slots = *slots;
    }
    data.BonusRewardMetaData = views_.GetBonusRewardMetaData(megaPromotionId);
    // Captures the reward service and not the builder, so the callbacks may outlive the builder
    // but not the service.
    data.OnCardInfoButtonClicked = [&rewards = rewards_](const std::string& cardId) {
        rewards.ShowCardInfoPopup(cardId);
    };
    data.OnChestInfoButtonClicked = [&rewards = rewards_](const std::string& chestId) {
        rewards.ShowChestInfoPopup(chestId);
    };
    data.CardModel = sources_.CardModel;
    const std::string background = info_.GetBackgroundSpriteName(megaPromotionId);
    if (!background.empty() && sources_.Sprites != nullptr) {
        data.Background = sources_.Sprites->GetSpriteByKey(background);
        // A missing sprite is only logged; the background stays empty and the popup keeps the
        // image it has.
        if (!data.Background.has_value()) {
            platform::log::Logger::Warning("MegaPromotions> no background sprite \"{}\" for {}", background,
                                           megaPromotionId);
        }
    }
    return data;
}

std::vector<balance::MegaPromotionBonusReward> MegaPromotionViewModelBuilder::GetCurrentBonusRewardData(
    const std::string& megaPromotionId) const {
    std::vector<balance::MegaPromotionBonusReward> rewards =
        convert_.GetMegaPromotionsCalculatedBonusRewards(megaPromotionId, configs_.MegaPromotionBonusRewards);
    // When the slots cannot be applied the rewards go back without cells, so no models are made
    // for them.
    if (!balance::MegaPromotionBonusReward::ApplySlots(rewards, views_.SavedSlots(megaPromotionId))) {
        return rewards;
    }
    for (balance::MegaPromotionBonusReward& reward : rewards) {
        // An entry without a reward stays in the list, just without a cell, which keeps the
        // positions in step with the config.
        if (reward.Reward != nullptr) {
            reward.Model = rewards_.GetRewardModel(*reward.Reward);
        }
    }
    return rewards;
}

}  // namespace tobrins::ui::popup::promotions
