/*
 * Turns chest contents into item views and runs the popups that reveal them. A grant goes through
 * the base's Grant; ViewOf then describes the base and bonus parts with DescribeItems, builds
 * their views with MakeViews and adds the chest config, chest bonus and magic level in
 * MakeViewData. The show methods hand that result to a popup controller created for the call.
 * CreateItems enters at ViewOf without a grant. Payment is over before a popup is asked for, so a
 * skipped popup takes nothing back.
 */
#include "ui/rewards/ChestService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "balance/MagicLevelInfoProvider.h"
#include "common/UILocale.h"
#include "config/CardsConfig.h"
#include "config/ChestRewardsExtensions.h"
#include "config/ItemTypeExtensions.h"
#include "meta/chests/ChestOpening.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::ui::rewards {

using platform::engine::GameObject;
using platform::numeric::BigInteger;
using popup::rewards::RewardItem;

namespace chest_service_detail {

// Checked at the point of use: a service that was not wired ends in a logic_error that names it
// instead of a null dereference.
template <typename T>
T& Required(T* service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("Chests> the chest service has no ") + name);
    }
    return *service;
}

// Both parameters are taken by value because the coroutine can outlive the call, and the caller
// builds what as a temporary. The error is logged here since no one awaits the task to receive it.
platform::task::Task<> ShowAndForget(platform::task::Task<> show, std::string what) {
    try {
        co_await std::move(show);
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Chests> the opening of {} failed: {}", what, error.what());
    }
}

// The controller lives as long as its show: a show need not be free of the controller that runs it.
platform::task::Task<> KeepingController(
    std::shared_ptr<popup::chestopen::ChestOpenPopupController> controller, platform::task::Task<> show) {
    co_await std::move(show);
    controller.reset();
}

}  // namespace chest_service_detail

ChestService::ChestService(meta::chests::ChestOpening& opening, Services services)
    : meta::chests::ChestService(opening), services_(std::move(services)) {}

ChestService::~ChestService() = default;

void ChestService::AddResourcesAndShowPopup(const std::string& chestId, ::tobrins::common::ChestSource source,
                                            const std::optional<config::ChestRewards>& rewards) {
    // Granted before the first wait: the chest is the player's even if the show never runs.
    ViewData viewData = AddResources(chestId, source, rewards);
    chest_service_detail::ShowAndForget(ShowOpenChestPopup(std::move(viewData)),
                                        "the chest \"" + chestId + "\"")
        .Forget();
}

ChestService::ViewData ChestService::AddResources(const std::string& id,
                                                  ::tobrins::common::ChestSource source,
                                                  const std::optional<config::ChestRewards>& rewards) {
    return ViewOf(Grant(id, source, rewards));
}

// The shared path of paid chests and previews: it reads the contents and grants nothing. The bonus
// list stays empty when the chest has no bonus part.
ChestService::ViewData ChestService::ViewOf(const meta::chests::ChestOpenData& chest) const {
    const config::ChestRewards& contents = chest.ChestRewards;
    std::vector<std::weak_ptr<GameObject>> baseItems =
        MakeViews(DescribeItems(config::ChestRewardsExtensions::GetBaseRewards(contents)));
    std::vector<std::weak_ptr<GameObject>> bonusItems;
    if (contents.BonusRewards.has_value()) {
        bonusItems = MakeViews(DescribeItems(*contents.BonusRewards));
    }
    return MakeViewData(chest.ChestConfig, std::move(baseItems), std::move(bonusItems));
}

platform::task::Task<> ChestService::ShowOpenedChest(meta::chests::ChestOpenData chest) {
    return ShowOpenChestPopup(ViewOf(chest));
}

// A plain function, not a coroutine: the grant is done and the views are made before the task is
// returned, so id and rewards are not read afterwards, and the chest stays paid if the task is
// never awaited.
platform::task::Task<> ChestService::AddResourcesAndShowPopupAsync(
    const std::string& id, ::tobrins::common::ChestSource source,
    const std::optional<config::ChestRewards>& rewards) {
    return ShowOpenChestPopup(AddResources(id, source, rewards));
}

platform::task::Task<> ChestService::ShowOpenChestPopup(ViewData viewData) {
    // An unset function or an empty result means no event limits the popup. With the cutoff of 5,
    // an event with 5 seconds left gives a completed task and one with 6 goes on to the popup.
    if (services_.SecondsToEventEnd) {
        const std::optional<std::int64_t> left = services_.SecondsToEventEnd();
        if (left.has_value() && *left <= EventEndPopupCutoffSeconds) {
            return platform::task::Task<>::FromResult();
        }
    }
    popup::PopupController& popups = chest_service_detail::Required(services_.Popups, "popup manager");
    const auto controller = popups.CreateController<popup::chestopen::ChestOpenPopupController>();
    if (controller == nullptr) {
        // The popup factory has logged it; the chest is the player's all the same.
        return platform::task::Task<>::FromResult();
    }
    platform::task::Task<> show = controller->ShowAsync(std::move(viewData));
    // The local pointer would release the controller on return, so it is handed to the task that
    // waits for the show.
    return chest_service_detail::KeepingController(controller, std::move(show));
}

void ChestService::ShowOpenChestPopups(std::vector<ViewData> viewsData) {
    const auto controller = chest_service_detail::Required(services_.Popups, "popup manager")
                                .CreateController<popup::chestopen::ChestOpenPopupController>();
    if (controller != nullptr) {
        controller->Show(std::move(viewsData));
    }
}

platform::task::Task<> ChestService::ShowOpenChestPopupsAsync(std::vector<ViewData> viewsData) {
    const auto controller = chest_service_detail::Required(services_.Popups, "popup manager")
                                .CreateController<popup::chestopen::ChestOpenPopupController>();
    // Without a controller the awaiter gets a completed task and simply carries on.
    if (controller == nullptr) {
        return platform::task::Task<>::FromResult();
    }
    platform::task::Task<> show = controller->ShowAsync(std::move(viewsData));
    return chest_service_detail::KeepingController(controller, std::move(show));
}

ChestService::ViewData ChestService::CreateItems(const std::string& id,
                                                 const std::optional<config::ChestRewards>& rewards) {
    // Dereferenced without a check: the constructor gave the base a reference to the opening.
    meta::chests::ChestOpening& opening = *Opening();
    const config::ChestConfig& chest = opening.GetChest(id);
    return ViewOf({chest, opening.ContentsOf(chest, rewards), {}});
}

// The order is crowns, elixir, legendary cards, scrolls, jettons, the two no-ads portraits, then
// the remaining cards from the highest rarity down. Resources with an amount of zero or less add
// no item.
std::vector<RewardItem> ChestService::DescribeItems(const config::ChestRewardsBase& part) const {
    // The creator's descriptions need no templates: a default one serves where none is wired.
    const popup::rewards::RewardViewCreator fallback;
    const popup::rewards::RewardViewCreator& creator =
        services_.Views != nullptr ? *services_.Views : fallback;
    std::vector<RewardItem> items;
    if (part.Crowns > BigInteger(0)) {
        items.push_back(creator.CreateResourceItem(part.Crowns, "crowns_openchest_icon",
                                                   config::UniversalRewardType::Crown));
    }
    if (part.Elixirs > BigInteger(0)) {
        items.push_back(creator.CreateResourceItem(part.Elixirs, "elixir_openchest_icon",
                                                   config::UniversalRewardType::Elixir));
    }

    const config::CardsConfig* cardsConfig =
        services_.Cards != nullptr ? &services_.Cards->CardsConfig() : nullptr;
    // The rarity is kept beside the card so that the sort below needs no second look into the
    // config.
    struct RankedCard {
        std::string Id;
        BigInteger Copies;
        ::tobrins::common::RarityType Rarity;
    };
    std::vector<RankedCard> others;
    for (const auto& [cardId, copies] : part.Cards) {
        // A missing Cards service fails like an unknown id, but only when the part holds a card; a
        // part without cards passes with no config at all.
        const config::CardConfig* card = cardsConfig != nullptr ? cardsConfig->GetCard(cardId) : nullptr;
        if (card == nullptr) {
            throw std::out_of_range("Chests> the card \"" + cardId + "\" is not in the cards config");
        }
        // Legendary cards go into the list at once and so keep the order of part.Cards; the others
        // wait until everything else is listed.
        if (card->Rarity == ::tobrins::common::RarityType::Legendary) {
            items.push_back(creator.CreateCardItem(cardId, copies));
        } else {
            others.push_back({cardId, copies, card->Rarity});
        }
    }

    for (const auto& [type, amount] : part.Scrolls) {
        items.push_back(creator.CreateResourceItem(config::UniversalRewardType::Scroll, amount,
                                                   config::RareItemTypeExtensions::GetScrollIconBig(type),
                                                   config::RareItemTypeExtensions::GetTitle(type)));
    }
    if (part.Jettons > BigInteger(0)) {
        items.push_back(creator.CreateResourceItem(part.Jettons, "jettons_openchest_icon",
                                                   config::UniversalRewardType::Jetton));
    }
    if (part.TemporaryNoAdsDurationSeconds > 0) {
        const std::string duration =
            ::tobrins::common::UILocale::GetAliquotTimeWithWords(part.TemporaryNoAdsDurationSeconds, 1);
        // Built only for its NameKey, which titles the first portrait; the zero-amount item itself
        // is not added. One duration yields two portraits, the second for the doubled income, both
        // with the same time text.
        const popup::rewards::RewardItem noAds = creator.CreateResourceItem(
            BigInteger(0), "temporaryNoAds", config::UniversalRewardType::TemporaryNoAds);
        items.push_back(creator.CreatePortraitItem(config::UniversalRewardType::TemporaryNoAds, duration,
                                                   "temporaryNoAds", noAds.NameKey));
        items.push_back(creator.CreatePortraitItem(config::UniversalRewardType::TemporaryNoAds, duration,
                                                   "doubleIncomeWithNoAds", "doubleIncomeWithNoAds"));
    }
    // Stable, so cards of equal rarity keep their order from part.Cards: ranks 1, 2, 1 come out as
    // 2, 1, 1 with the first 1 still ahead of the other.
    std::stable_sort(others.begin(), others.end(), [](const RankedCard& left, const RankedCard& right) {
        return left.Rarity > right.Rarity;
    });
    for (const RankedCard& card : others) {
        items.push_back(creator.CreateCardItem(card.Id, card.Copies));
    }
    return items;
}

std::vector<std::weak_ptr<GameObject>> ChestService::MakeViews(
    const std::vector<RewardItem>& described) const {
    std::vector<std::weak_ptr<GameObject>> views;
    // Both the creator and the scene are needed to build a view. Without them the popup data has
    // no items, and the log entry is written only if something was to be shown.
    if (services_.Views == nullptr || services_.Scene == nullptr) {
        if (!described.empty()) {
            platform::log::Logger::Error("Chests> no reward views are wired; {} chest items are not shown",
                                         described.size());
        }
        return views;
    }
    for (const RewardItem& item : described) {
        // An item whose view could not be made is skipped, so the result can be shorter than
        // described. Only weak pointers are returned: each view must be owned elsewhere once this
        // shared pointer goes.
        if (std::shared_ptr<GameObject> view = services_.Views->CreateView(item, *services_.Scene)) {
            views.push_back(view);
        }
    }
    return views;
}

ChestService::ViewData ChestService::MakeViewData(const config::ChestConfig& chest,
                                                  std::vector<std::weak_ptr<GameObject>> baseItems,
                                                  std::vector<std::weak_ptr<GameObject>> bonusItems) const {
    ViewData data;
    data.ChestConfig = chest;
    data.BaseItems = std::move(baseItems);
    data.BonusItems = std::move(bonusItems);
    // Bonus and level are read when the view data is made, which in AddResources is after the
    // grant. A provider left null leaves the field at the default of ViewData.
    if (services_.MagicLevelInfo != nullptr) {
        data.ChestBonus = services_.MagicLevelInfo->ChestBonus();
    }
    if (services_.MagicLevel != nullptr) {
        data.MagicLevel = services_.MagicLevel->MagicLevelReadOnly().GetLevel();
    }
    return data;
}

}  // namespace tobrins::ui::rewards
