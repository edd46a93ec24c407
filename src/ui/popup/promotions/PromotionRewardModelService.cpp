#include "ui/popup/promotions/PromotionRewardModelService.h"

#include <utility>
#include <vector>

#include "balance/BasePromotionReward.h"
#include "balance/CardInfoProvider.h"
#include "balance/PromotionRewards.h"
#include "common/ISpriteProvider.h"
#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/promotions/PromotionCardInfoPopupProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/MechanicsData.h"

namespace tobrins::ui::popup::promotions {

namespace promotion_reward_model_detail {

// Holds the controller the factory made for as long as its showing runs.
platform::task::Task<> ShowChestHeld(std::shared_ptr<chestinfo::MainChestInfoPopupController> held,
                                     std::string chestId) {
    co_await held->Show(std::move(chestId));
}

// Fills the card info popup once it is shown.
platform::task::Task<> ShowCardInfo(PopupController& popups, PromotionCardInfoPopupProvider::ViewData data) {
    PromotionCardInfoPopupProvider* popup = co_await popups.ShowPopupOfType<PromotionCardInfoPopupProvider>();
    if (popup != nullptr) {
        popup->SetValue(data);
    }
}

}  // namespace promotion_reward_model_detail

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::ResourceViewData;

PromotionRewardViewData PromotionRewardModelService::ResourceCell(const balance::BasePromotionReward& reward,
                                                                  std::int64_t amount) const {
    PromotionRewardViewData cell;
    cell.Type = reward.Type;
    cell.Amount = amount;
    ResourceViewData resource;
    resource.NameKey = reward.LocaleToken();
    resource.Amount = amount;
    if (sources_.Sprites != nullptr) {
        resource.Sprite = sources_.Sprites->GetSpriteByKey(reward.IconName());
    }
    cell.Resource = std::move(resource);
    return cell;
}

std::optional<PromotionRewardViewData> PromotionRewardModelService::GetRewardModel(
    const balance::BasePromotionReward& reward) const {
    if (const auto* potion = dynamic_cast<const balance::TimePotionPromotionReward*>(&reward);
        potion != nullptr) {
        const std::optional<std::int64_t> seconds =
            sources_.TimePotionSeconds ? sources_.TimePotionSeconds(potion->SlotId) : std::nullopt;
        if (!seconds.has_value()) {
            platform::log::Logger::Error(
                "Promotions> no time potion in the shop slot \"{}\"; the reward is not shown",
                potion->SlotId);
            return std::nullopt;
        }
        PromotionRewardViewData cell = ResourceCell(reward, potion->Amount);
        cell.Resource->Seconds = *seconds;
        return cell;
    }
    if (const auto* chest = dynamic_cast<const balance::ChestPromotionReward*>(&reward); chest != nullptr) {
        std::optional<config::ChestConfig> config =
            sources_.ChestConfig ? sources_.ChestConfig(chest->Id) : std::nullopt;
        if (!config.has_value()) {
            platform::log::Logger::Error(
                "Promotions> no config for the chest \"{}\"; the reward is not shown", chest->Id);
            return std::nullopt;
        }
        PromotionRewardViewData cell;
        cell.Type = reward.Type;
        cell.Amount = chest->Amount;
        cell.Chest = std::move(config);
        return cell;
    }
    if (const auto* card = dynamic_cast<const balance::CardPromotionReward*>(&reward); card != nullptr) {
        PromotionRewardViewData cell;
        cell.Type = reward.Type;
        cell.Amount = card->Amount;
        const auto* random = dynamic_cast<const balance::RandomCardPromotionReward*>(&reward);
        cell.CardId = random != nullptr ? std::string("Random") : card->Id;
        if (random != nullptr) {
            cell.CardRarity = random->Rarity;
        }
        return cell;
    }
    if (dynamic_cast<const balance::NoAdsPromotionReward*>(&reward) != nullptr) {
        PromotionRewardViewData cell;
        cell.Type = reward.Type;
        return cell;
    }
    if (const auto* daily = dynamic_cast<const balance::PromotionDailyReward*>(&reward); daily != nullptr) {
        PromotionRewardViewData cell;
        cell.Type = reward.Type;
        cell.Amount = daily->Amount;
        std::vector<PromotionRewardViewData> perDay;
        for (const std::shared_ptr<balance::BasePromotionReward>& inner : daily->RewardsPerDay) {
            if (inner == nullptr) {
                continue;
            }
            if (std::optional<PromotionRewardViewData> innerCell = GetRewardModel(*inner);
                innerCell.has_value()) {
                perDay.push_back(std::move(*innerCell));
            }
        }
        cell.DailyRewards = std::move(perDay);
        return cell;
    }
    if (const auto* temporary = dynamic_cast<const balance::TemporaryNoAdsPromotionReward*>(&reward);
        temporary != nullptr) {
        PromotionRewardViewData cell;
        cell.Type = reward.Type;
        cell.Amount = temporary->Amount;
        return cell;
    }
    if (const auto* resource = dynamic_cast<const balance::ResourcePromotionReward*>(&reward);
        resource != nullptr) {
        return ResourceCell(reward, resource->Amount);
    }
    platform::log::Logger::Error("No model created for type {}. Fallback to default.",
                                 static_cast<int>(reward.Type));
    return PromotionRewardViewData{};
}

void PromotionRewardModelService::ShowCardInfoPopup(const std::string& cardId) const {
    const balance::CardInfoProvider* cards = sources_.Cards;
    const config::CardConfig* card = cards != nullptr ? cards->CardsConfig().GetCard(cardId) : nullptr;
    if (card == nullptr) {
        platform::log::Logger::Error(
            "Promotions> the card \"{}\" is not in the cards config; no info popup opens", cardId);
        return;
    }
    const bool magicLevelLocked = sources_.Mechanics == nullptr ||
                                  sources_.Mechanics->MechanicsData().ReadOnly().IsMagicLevelLocked().Value();
    PromotionCardInfoPopupProvider::ViewData data;
    cardupgrade::CardInfoViewData::Fill(data, *cards, *card, magicLevelLocked);
    promotion_reward_model_detail::ShowCardInfo(popups_, std::move(data)).Forget();
}

void PromotionRewardModelService::ShowChestInfoPopup(const std::string& chestId) const {
    std::shared_ptr<chestinfo::MainChestInfoPopupController> info =
        popups_.CreateController<chestinfo::MainChestInfoPopupController>();
    if (info == nullptr) {
        platform::log::Logger::Error("Promotions> no chest info popup to show the chest \"{}\"", chestId);
        return;
    }
    promotion_reward_model_detail::ShowChestHeld(std::move(info), chestId).Forget();
}

}  // namespace tobrins::ui::popup::promotions
