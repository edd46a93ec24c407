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
#include "meta/eventrewards/GiveEventRewardsService.h"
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
#include "ui/rewards/event/EventRewardsPresentation.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::startup {

void GameContext::BindEventRewards() {
    const auto findChest = [this](const std::string& id) -> const config::ChestConfig* {
        const config::ChestsConfig& chests = SpecificConfigContainer().Chests;
        const auto found = chests.find(id);
        return found != chests.end() ? &found->second : nullptr;
    };

    events::RewardsForKeysService::Sources track;
    track.Keys = &IKeyResourceProvider();
    track.ParseAmountFormula = [this](const std::string& formula) {
        return EventCrownRewardFormulaInfo().ParseAmountFormula(formula);
    };
    track.EventBonus = [this] { return MagicLevelInfoProvider().EventBonus(); };
    track.FindChest = findChest;
    track.Sprites = [this]() -> std::shared_ptr<const common::ISpriteProvider> {
        return AddressablesService().SpriteProvider();
    };
    track.TimeText = [](std::int64_t seconds) {
        return common::UILocale::GetAliquotTimeWithWords(seconds, 1);
    };
    rewardsForKeysService_ =
        std::make_unique<events::RewardsForKeysService>(EventRewardConfigsProvider(), std::move(track));

    meta::eventrewards::GiveEventRewardsService::Services claim;
    claim.Events = &EventsService();
    claim.Rewards = &EventRewardConfigsProvider();
    claim.CurrentRating = [this] { return eventRatingService_->Rating().Value(); };
    claim.Keys = &IKeyResourceProvider();
    claim.Crowns = &ICrownResourceProvider();
    claim.Crystals = &ICrystalResourceProvider();
    claim.Cards = [this] { return &ICardsResourceProvider().CardContainer(); };
    claim.ParseAmountFormula = [this](const std::string& formula) {
        return EventCrownRewardFormulaInfo().ParseAmountFormula(formula);
    };
    claim.Giver = &ResourceGiver();
    claim.ChestContents = &ChestContentInfoService();
    claim.NoAds = &INoAdsService();
    claim.MagicLevel = [this] { return IMagicLevelResourceProvider().MagicLevelReadOnly().GetLevel(); };
    claim.EventBonus = [this] { return MagicLevelInfoProvider().EventBonus(); };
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
    claim.DrawRandomCards = [this](std::int32_t count) {
        return RandomCardsService().GetRandomCardsGroups(count,
                                                         GlobalConfigContainer().EventCardDropChances(),
                                                         EventsService().EventData().RandomCardsDropHistory);
    };
    claim.FindChest = findChest;
    claim.GrantChest = [this](const std::string& id, const config::ChestRewards& rewards) {
        return ChestService().Grant(id, common::ChestSource::Event, rewards);
    };
    claim.SaveRecords = [this] {
        // Both containers hand their dirty records to the one saver, which writes them in one batch.
        GlobalUserDataContainer().RequestSave();
        UserDataContainer().ForceSave();
    };
    giveEventRewardsService_ =
        std::make_unique<meta::eventrewards::GiveEventRewardsService>(std::move(claim));

    ui::rewards::event::EventRewardsPresentation::Services shown;
    shown.Claim = giveEventRewardsService_.get();
    shown.CardsConfig = [this] { return &CardInfoProvider().CardsConfig(); };
    shown.ChestView = [this](const meta::chests::ChestOpenData& chest) {
        return ChestService().ViewOf(chest);
    };
    shown.Views = &RewardViewCreator();
    shown.Scene = &Owner().GetScene();
    shown.ShowRewardsPopup = [this](const ui::popup::eventrewards::EventRewardsInfo& info) {
        // A popup controller is built anew for every showing; none (logged) when the mode has none.
        if (const auto popup =
                PopupController().CreateController<ui::popup::eventrewards::EventRewardsPopupController>()) {
            popup->Show(info);
        }
    };
    eventRewardsPresentation_ =
        std::make_unique<ui::rewards::event::EventRewardsPresentation>(std::move(shown));
}

}  // namespace tobrins::startup
