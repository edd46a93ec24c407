/*
 * Has the event rewards claimed and paid, then turns the payout into what the rewards popup shows.
 * GiveRewards runs in a fixed order: claim, describe, popup, announcement. Describe converts the
 * stages and the two bonus rows into item descriptions, and MakeViews builds scene objects from
 * those when a scene and a view creator are wired. Everything after the claim is display only, so
 * a popup that fails is logged and changes neither the payment nor the result.
 */
#include "ui/rewards/event/EventRewardsPresentation.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "balance/UniversalRewardTypeExtensions.h"
#include "config/CardsConfig.h"
#include "config/ItemTypeExtensions.h"
#include "meta/eventrewards/EventRewardsPayout.h"
#include "meta/eventrewards/GiveEventBonusRewardsData.h"
#include "meta/eventrewards/GiveEventRewardsService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/popup/rewards/RewardViewCreator.h"

namespace tobrins::ui::rewards::event {

namespace {

using config::UniversalRewardType;
using meta::eventrewards::PaidEventReward;
using popup::rewards::RewardItem;

// The icon a resource of the rewards popup and its bonus row shows.
const char* EventRewardSprite(UniversalRewardType type) {
    switch (type) {
        case UniversalRewardType::Gem:
            return "game.header-panel.icon.gem";
        case UniversalRewardType::Elixir:
            return "game.header-panel.icon.potion 1";
        case UniversalRewardType::Jetton:
            return "jettons-icon";
        case UniversalRewardType::MysteryPage:
            return "resource_tome";
        case UniversalRewardType::Crystal:
            return "core_icon_resource_crystall";
        case UniversalRewardType::Crown:
            return "game.header-panel.icon.crown";
        case UniversalRewardType::Compass:
            return "compassIcon";
        // Null tells DescribeReward and BonusItems to leave the reward out of the popup.
        default:
            return nullptr;
    }
}

}  // namespace

// GiveRewards uses Claim without checking it, so missing wiring has to stop here. The other
// services are optional and are tested where they are used.
EventRewardsPresentation::EventRewardsPresentation(Services services) : services_(std::move(services)) {
    if (services_.Claim == nullptr) {
        throw std::logic_error("EventRewardsPresentation> no claim is wired");
    }
}

EventRewardsPresentation::~EventRewardsPresentation() = default;

// The rewards are already paid when Claim returns. The result is taken straight from the payout
// and does not depend on whether the popup could be shown.
bool EventRewardsPresentation::GiveRewards() {
    const meta::eventrewards::EventRewardsPayout payout = services_.Claim->GiveRewards();
    popup::eventrewards::EventRewardsInfo info = Describe(payout);
    if (services_.ShowRewardsPopup) {
        // Caught here so that the subscribers still get their value and the caller its result.
        try {
            services_.ShowRewardsPopup(info);
        } catch (const std::exception& error) {
            platform::log::Logger::Error("GiveEventRewardsService> the rewards popup failed: {}",
                                         error.what());
        }
    }
    // The description is moved into the value, so this has to come after the popup has been given
    // it.
    giveRewards_.OnNext(GiveRewardsValue{payout.EventId, payout.EventType, payout.Visits, std::move(info),
                                         payout.MaxWorkerLevel});
    return payout.CrownsSettled;
}

popup::eventrewards::EventRewardsInfo EventRewardsPresentation::Describe(
    const meta::eventrewards::EventRewardsPayout& payout) const {
    popup::eventrewards::EventRewardsInfo info;
    info.KeyRewards = DescribeStages(payout.KeyStages);
    info.KeyRewardsBonusItems = BonusItems(payout.KeyBonus);
    info.CrownRewards = DescribeStages(payout.CrownStages);
    info.CrownRewardsBonusItems = BonusItems(payout.CrownBonus);
    info.CompassesTotal = payout.CompassesTotal;
    info.CollectedKeys = payout.CollectedKeys;
    info.CollectedCrowns = payout.CollectedCrowns;
    info.Rating = payout.Rating;
    info.Placement = payout.Placement;
    info.MagicLevel = payout.MagicLevel;
    info.MagicBonus = payout.MagicBonus;
    // The views are built from the bonus items filled in above, so these two lines cannot move
    // ahead of them.
    info.KeyRewardsBonus = MakeViews(info.KeyRewardsBonusItems);
    info.CrownRewardsBonus = MakeViews(info.CrownRewardsBonusItems);
    return info;
}

// Keeps the order of the stages, but the result can be shorter than the input, because a stage
// without anything to show is dropped. A stage with a chest becomes a chest page, and its Rewards
// list is not looked at.
popup::eventrewards::EventRewardsInfo::Stages EventRewardsPresentation::DescribeStages(
    const std::vector<meta::eventrewards::EventRewardsStage>& stages) const {
    popup::eventrewards::EventRewardsInfo::Stages described;
    for (const meta::eventrewards::EventRewardsStage& stage : stages) {
        if (stage.Chest.has_value()) {
            window::chest::ChestRewardWindow::ViewData view;
            // Without a ChestView service the page still gets the chest's config, just not its
            // contents.
            if (services_.ChestView) {
                view = services_.ChestView(*stage.Chest);
            } else {
                view.ChestConfig = stage.Chest->ChestConfig;
            }
            described.push_back(
                std::make_shared<popup::eventrewards::ChestRewardStage>(std::move(view), stage.ChestId));
            continue;
        }
        std::vector<RewardItem> items;
        for (const PaidEventReward& paid : stage.Rewards) {
            DescribeReward(paid, items);
        }
        // This happens when the stage has no rewards or when none of them has an icon.
        if (items.empty()) {
            continue;
        }
        // The views are made in a statement of their own, because the items are moved into the
        // stage in the next one.
        std::vector<std::shared_ptr<platform::engine::GameObject>> objects = MakeViews(items);
        described.push_back(
            std::make_shared<popup::eventrewards::RewardStage>(std::move(items), std::move(objects)));
    }
    return described;
}

// Appends to the list instead of returning one item, since a reward can give none (a resource
// without an icon), one, or two (ad-free time).
void EventRewardsPresentation::DescribeReward(const PaidEventReward& paid,
                                              std::vector<RewardItem>& items) const {
    switch (paid.What) {
        case PaidEventReward::Kind::Resource:
            if (const char* sprite = EventRewardSprite(paid.Type)) {
                items.push_back(Views().CreateResourceItem(paid.Amount, sprite, paid.Type));
            }
            break;
        case PaidEventReward::Kind::Card:
            items.push_back(Views().CreateCardItem(paid.CardId, paid.Amount));
            break;
        case PaidEventReward::Kind::Scroll:
            items.push_back(
                Views().CreateResourceItem(UniversalRewardType::Scroll, paid.Amount,
                                           config::RareItemTypeExtensions::GetScrollIconBig(paid.Scroll),
                                           config::RareItemTypeExtensions::GetTitle(paid.Scroll)));
            break;
        case PaidEventReward::Kind::TemporaryNoAds:
            // The duration text is passed on as the payout holds it and is the same for both
            // items. If the type has no name, the title is left empty.
            items.push_back(Views().CreatePortraitItem(
                UniversalRewardType::TemporaryNoAds, paid.Duration, "temporaryNoAds",
                balance::UniversalRewardTypeExtensions::ToName(UniversalRewardType::TemporaryNoAds)
                    .value_or(std::string{})));
            items.push_back(Views().CreatePortraitItem(UniversalRewardType::TemporaryNoAds, paid.Duration,
                                                       "doubleIncomeWithNoAds", "doubleIncomeWithNoAds"));
            break;
    }
}

// Unfolds the bonus into one flat row of items. An empty bonus returns early, before the cards
// config is asked for.
std::vector<RewardItem> EventRewardsPresentation::BonusItems(
    const meta::eventrewards::GiveEventBonusRewardsData& bonus) const {
    std::vector<RewardItem> items;
    if (bonus.IsEmpty()) {
        return items;
    }
    // GetBonusRewards needs a config object, so this empty one is used when no provider is wired
    // or the provider returns null.
    const config::CardsConfig empty;
    const config::CardsConfig* cards = services_.CardsConfig ? services_.CardsConfig() : nullptr;
    for (const meta::eventrewards::ResourceData& entry :
         bonus.GetBonusRewards(cards != nullptr ? *cards : empty)) {
        switch (entry.Type) {
            case UniversalRewardType::SpecificCard:
                // One entry can hold several cards, and each card gets its own item with its own
                // count.
                for (const auto& [card, count] : entry.CardCountMapping) {
                    items.push_back(Views().CreateCardItem(card, count));
                }
                break;
            case UniversalRewardType::Scroll:
                for (const auto& [type, count] : entry.RarityCountMapping) {
                    items.push_back(
                        Views().CreateResourceItem(UniversalRewardType::Scroll, count,
                                                   config::RareItemTypeExtensions::GetScrollIconBig(type),
                                                   config::RareItemTypeExtensions::GetTitle(type)));
                }
                break;
            case UniversalRewardType::Compass:
                // The bonus row has no compasses: the magic level adds none.
                break;
            default:
                if (const char* sprite = EventRewardSprite(entry.Type)) {
                    items.push_back(Views().CreateResourceItem(entry.Amount, sprite, entry.Type));
                }
                break;
        }
    }
    return items;
}

// An item whose view could not be made is skipped, so the result may be shorter than the items and
// the positions in the two lists need not match. Without a scene or a creator the list is empty.
std::vector<std::shared_ptr<platform::engine::GameObject>> EventRewardsPresentation::MakeViews(
    const std::vector<RewardItem>& items) const {
    std::vector<std::shared_ptr<platform::engine::GameObject>> views;
    if (services_.Scene == nullptr || services_.Views == nullptr) {
        return views;
    }
    for (const RewardItem& item : items) {
        if (std::shared_ptr<platform::engine::GameObject> view =
                services_.Views->CreateView(item, *services_.Scene)) {
            views.push_back(std::move(view));
        }
    }
    return views;
}

// The fallback is a function static, built on first use and kept until the program ends, so the
// returned reference stays valid. A wired creator is only referred to and must outlive its use
// here.
const popup::rewards::RewardViewCreator& EventRewardsPresentation::Views() const {
    // Descriptions alone need no templates.
    static const popup::rewards::RewardViewCreator descriptionsOnly;
    return services_.Views != nullptr ? *services_.Views : descriptionsOnly;
}

}  // namespace tobrins::ui::rewards::event
