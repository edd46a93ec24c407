/*
 * Connects the event reward track and the claiming of event rewards to the rest of the game.
 * BindEventRewards first builds the service that describes the rewards for keys, then the one that
 * pays them out, and both look chests up through the same lambda. Stable services are passed as
 * pointers, while levels, bonuses, ratings and configs are read through lambdas at the time of the
 * call. The context owns both services and is captured by their lambdas, so it must stay in place
 * as long as they do.
 */
#include "startup/roots/GameContext.h"

#include <memory>

#include "balance/CardInfoProvider.h"
#include "balance/ChestContentInfoService.h"
#include "balance/EventCrownRewardFormulaInfo.h"
#include "balance/MagicLevelInfoProvider.h"
#include "balance/RandomCardsService.h"
#include "balance/ScrollsInfoProvider.h"
#include "common/ChestSource.h"
#include "common/UILocale.h"
#include "config/ChestsConfig.h"
#include "events/EventRatingService.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "events/RewardsForKeysService.h"
#include "meta/rewards/ResourceGiver.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/eventrewards/EventRewardsPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/ChestService.h"
#include "ui/rewards/event/GiveEventRewardsService.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::startup {

// The address of the reward view creator is taken during this call, so BindDropAndEffects, which
// makes the creator, has to come first. eventRatingService_ and ChestService() are reached inside
// lambdas and need to exist only by the first claim.
void GameContext::BindEventRewards() {
    // Gives a pointer into the config's own map, or null for an unknown id. The pointer is good
    // only while that map stays unchanged, so it should be used at once and looked up again next
    // time.
    const auto findChest = [this](const std::string& id) -> const config::ChestConfig* {
        const config::ChestsConfig& chests = Parent().SpecificConfigContainer().Chests;
        const auto found = chests.find(id);
        return found != chests.end() ? &found->second : nullptr;
    };

    events::RewardsForKeysService::Sources track;
    track.Keys = &Parent().IKeyResourceProvider();
    track.ParseAmountFormula = [this](const std::string& formula) {
        return EventCrownRewardFormulaInfo().ParseAmountFormula(formula);
    };
    track.EventBonus = [this] { return MagicLevelInfoProvider().EventBonus(); };
    // Copied, not moved, because the claim service below takes the same lambda.
    track.FindChest = findChest;
    track.Sprites = [this]() -> std::shared_ptr<const common::ISpriteProvider> {
        return Parent().AddressablesService().SpriteProvider();
    };
    track.TimeText = [](std::int64_t seconds) {
        return common::UILocale::GetAliquotTimeWithWords(seconds, 1);
    };
    rewardsForKeysService_ =
        std::make_unique<events::RewardsForKeysService>(EventRewardConfigsProvider(), std::move(track));

    ui::rewards::event::GiveEventRewardsService::Services claim;
    claim.Events = &Parent().EventsService();
    claim.Rewards = &EventRewardConfigsProvider();
    // Read when a claim asks for it, so the payout follows the rating of that moment and not the
    // one at binding.
    claim.CurrentRating = [this] { return eventRatingService_->Rating().Value(); };
    claim.Keys = &Parent().IKeyResourceProvider();
    claim.Crowns = &Parent().ICrownResourceProvider();
    claim.Crystals = &Parent().ICrystalResourceProvider();
    claim.Cards = &Parent().ICardsResourceProvider();
    claim.Formulas = &EventCrownRewardFormulaInfo();
    claim.Giver = &ResourceGiver();
    claim.ChestContents = &ChestContentInfoService();
    claim.NoAds = &INoAdsService();
    claim.MagicLevel = [this] {
        return Parent().IMagicLevelResourceProvider().MagicLevelReadOnly().GetLevel();
    };
    claim.EventBonus = [this] { return MagicLevelInfoProvider().EventBonus(); };
    claim.CardsConfig = [this] { return &CardInfoProvider().CardsConfig(); };
    // Goes through found and not yet found cards alike, so a card the player does not own can be
    // listed. The provider's order is kept: with three cards whose rarities are Rare, Common,
    // Rare, asking for Rare gives the ids of the first and third. If none match, the list is
    // empty.
    claim.UnlockedCardsOfRarity = [this](common::RarityType rarity) {
        std::vector<std::string> ids;
        for (const config::CardConfig& card : CardInfoProvider().GetFoundAndNotFoundCards()) {
            if (card.Rarity == rarity) {
                ids.push_back(card.Id);
            }
        }
        return ids;
    };
    claim.SplitScrolls = [this](const platform::numeric::BigInteger& count) {
        return ScrollsInfoProvider().GetTypedScrolls(count);
    };
    // The chances come from the global config, while the drop history comes from the event's own
    // data. The draw thus works against the history kept with the event and not a fresh one.
    claim.DrawRandomCards = [this](std::int32_t count) {
        return RandomCardsService().GetRandomCardsGroups(
            count, Parent().GlobalConfigContainer().EventCardDropChances(),
            Parent().EventsService().EventData().RandomCardsDropHistory);
    };
    claim.FindChest = findChest;
    // Marks the resources as coming from an event, so the chest service can tell them from other
    // sources.
    claim.AddChestResources = [this](const std::string& id, const config::ChestRewards& rewards) {
        return ChestService().AddResources(id, common::ChestSource::Event, rewards);
    };
    claim.Views = &RewardViewCreator();
    claim.Scene = &Owner().GetScene();
    // Offers the claim the same pair of saves, in the same order, that the rating window makes
    // once the rewards are claimed.
    claim.SaveRecords = [this] {
        // Both containers hand their dirty records to the one saver, which writes them in one batch.
        Parent().GlobalUserDataContainer().RequestSave();
        Parent().UserDataContainer().ForceSave();
    };
    // If no controller can be made, the call returns quietly and the claim goes on without a
    // popup.
    claim.ShowRewardsPopup = [this](const ui::popup::eventrewards::EventRewardsInfo& info) {
        // A popup controller is built anew for every showing; none (logged) when the mode has none.
        if (const auto popup =
                PopupController().CreateController<ui::popup::eventrewards::EventRewardsPopupController>()) {
            popup->Show(info);
        }
    };
    // Built last, since the filled set of services is moved into it and cannot be added to
    // afterwards.
    giveEventRewardsService_ =
        std::make_unique<ui::rewards::event::GiveEventRewardsService>(std::move(claim));
}

}  // namespace tobrins::startup
