/*
 * Builds three services in a chain: the reward track for keys, the service that pays an event's
 * rewards, and the presentation that shows them. Each gets a struct of its dependencies, filled
 * field by field and then moved in. Plain pointers are taken during the bind, so the objects
 * behind them must already exist, while callbacks look things up when called. The presentation
 * keeps a pointer to the paying service, which fixes the order of the last two. The rating window
 * later starts a claim by calling GiveRewards on the presentation.
 */
#include "startup/roots/game/EventRewardsModule.h"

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
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RatingModule.h"
#include "startup/roots/project/RecordsModule.h"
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

#include <memory>

namespace tobrins::startup {

EventRewardsModule::EventRewardsModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted in the source file, where the types of the owned services are complete.
EventRewardsModule::~EventRewardsModule() = default;

void EventRewardsModule::BindEventRewards() {
    // Shared by the track and the claim, each of which takes its own copy of the lambda. An
    // unknown id gives null.
    const auto findChest = [this](const std::string& id) -> const config::ChestConfig* {
        // Bound as a reference on purpose of the return below: the pointer leads into the
        // container's own table and stays valid only while that entry does. With a local copy of
        // the table it would dangle.
        const config::ChestsConfig& chests = ctx_.Parent().Records().SpecificConfigContainer().Chests;
        const auto found = chests.find(id);
        return found != chests.end() ? &found->second : nullptr;
    };

    events::RewardsForKeysService::Sources track;
    // Taken now, so the records must be able to supply the key resource at bind time; the
    // callbacks below put their lookups off.
    track.Keys = &ctx_.Parent().Records().IKeyResourceProvider();
    track.ParseAmountFormula = [this](const std::string& formula) {
        return ctx_.Balance().EventCrownRewardFormulaInfo().ParseAmountFormula(formula);
    };
    // Fetched per call, so a magic level gained after the bind changes the bonus the track works
    // with.
    track.EventBonus = [this] { return ctx_.Field().MagicLevelInfoProvider().EventBonus(); };
    track.FindChest = findChest;
    track.Sprites = [this]() -> std::shared_ptr<const common::ISpriteProvider> {
        return ctx_.Parent().Content().AddressablesService().SpriteProvider();
    };
    track.TimeText = [](std::int64_t seconds) {
        return common::UILocale::GetAliquotTimeWithWords(seconds, 1);
    };
    // The struct is moved from here and must not be read again; the claim below fills its own.
    rewardsForKeysService_ = std::make_unique<events::RewardsForKeysService>(
        ctx_.Mining().EventRewardConfigsProvider(), std::move(track));

    meta::eventrewards::GiveEventRewardsService::Services claim;
    claim.Events = &ctx_.Parent().Events().EventsService();
    claim.Rewards = &ctx_.Mining().EventRewardConfigsProvider();
    // The rating service is found and dereferenced only when the rating is asked for, so it may be
    // built after this bind but must exist before a claim.
    claim.CurrentRating = [this] { return ctx_.ResourceBars().FindEventRatingService()->Rating().Value(); };
    claim.Keys = &ctx_.Parent().Records().IKeyResourceProvider();
    claim.Crowns = &ctx_.Parent().Records().ICrownResourceProvider();
    claim.Crystals = &ctx_.Parent().Records().ICrystalResourceProvider();
    // Returns the address of the card container as it is at the time of the call, where the keys,
    // crowns and crystals are fixed at the bind.
    claim.Cards = [this] { return &ctx_.Parent().Records().ICardsResourceProvider().CardContainer(); };
    claim.ParseAmountFormula = [this](const std::string& formula) {
        return ctx_.Balance().EventCrownRewardFormulaInfo().ParseAmountFormula(formula);
    };
    // This pointer and the next two come from the balance, mining and level modules, whose
    // services must be bound before this method runs.
    claim.Giver = &ctx_.Balance().ResourceGiver();
    claim.ChestContents = &ctx_.Mining().ChestContentInfoService();
    claim.NoAds = &ctx_.Level().INoAdsService();
    claim.MagicLevel = [this] {
        return ctx_.Parent().Records().IMagicLevelResourceProvider().MagicLevelReadOnly().GetLevel();
    };
    claim.EventBonus = [this] { return ctx_.Field().MagicLevelInfoProvider().EventBonus(); };
    // Filters the full card list by rarity and keeps its order. With cards a (rare), b (common)
    // and c (rare), asking for rare gives a and c; with no match the list is empty.
    claim.UnlockedCardsOfRarity = [this](common::RarityType rarity) {
        std::vector<std::string> ids;
        for (const config::CardConfig& card : ctx_.Field().CardInfoProvider().GetFoundAndNotFoundCards()) {
            if (card.Rarity == rarity) {
                ids.push_back(card.Id);
            }
        }
        return ids;
    };
    claim.SplitScrolls = [this](const platform::numeric::BigInteger& count) {
        return ctx_.Balance().ScrollsInfoProvider().GetTypedScrolls(count);
    };
    // The drop chances come from the global config and the drop history from the event's data,
    // both read at the moment of the draw.
    claim.DrawRandomCards = [this](std::int32_t count) {
        return ctx_.Balance().RandomCardsService().GetRandomCardsGroups(
            count, ctx_.Parent().Records().GlobalConfigContainer().EventCardDropChances(),
            ctx_.Parent().Events().EventsService().EventData().RandomCardsDropHistory);
    };
    claim.FindChest = findChest;
    // Goes through the ChestService of DragModule, looked up per grant, and marks the chest as
    // coming from an event.
    claim.GrantChest = [this](const std::string& id, const config::ChestRewards& rewards) {
        return ctx_.Drag().ChestService().Grant(id, common::ChestSource::Event, rewards);
    };
    // The same pair of calls in the same order as the rating window makes after a claim.
    claim.SaveRecords = [this] {
        // Both containers hand their dirty records to the one saver, which writes them in one batch.
        ctx_.Parent().Records().GlobalUserDataContainer().RequestSave();
        ctx_.Parent().Records().UserDataContainer().ForceSave();
    };
    giveEventRewardsService_ =
        std::make_unique<meta::eventrewards::GiveEventRewardsService>(std::move(claim));

    ui::rewards::event::EventRewardsPresentation::Services shown;
    // A borrowed pointer: giveEventRewardsService_ must be set before this line and must live as
    // long as the presentation uses it.
    shown.Claim = giveEventRewardsService_.get();
    shown.CardsConfig = [this] { return &ctx_.Field().CardInfoProvider().CardsConfig(); };
    shown.ChestView = [this](const meta::chests::ChestOpenData& chest) {
        return ctx_.Drag().ChestService().ViewOf(chest);
    };
    // Needs DragModule's reward view creator at bind time, whereas the chest view above asks for
    // its service only when called.
    shown.Views = &ctx_.Drag().RewardViewCreator();
    shown.Scene = &ctx_.Owner().GetScene();
    shown.ShowRewardsPopup = [this](const ui::popup::eventrewards::EventRewardsInfo& info) {
        // A popup controller is built anew for every showing; none (logged) when the mode has none.
        if (const auto popup =
                ctx_.Popups()
                    .PopupController()
                    .CreateController<ui::popup::eventrewards::EventRewardsPopupController>()) {
            // Runs only if a controller was created; otherwise the info is dropped and the
            // callback simply returns.
            popup->Show(info);
        }
    };
    // Built last, since it depends on the paying service made above.
    eventRewardsPresentation_ =
        std::make_unique<ui::rewards::event::EventRewardsPresentation>(std::move(shown));
}

}  // namespace tobrins::startup
