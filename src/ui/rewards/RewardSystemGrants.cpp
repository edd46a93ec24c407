/*
 * Pays single rewards or lists of them, shows the player what was gained and builds the analytics
 * record for it. GiveReward and GiveRewardAsync have payment_ pay first; the payout that comes
 * back then feeds the popup, the worker or dynamite entities and the record. PayoutPopupTask picks
 * one of three presentations: the chest's own popups, the applied time potion popup, or a popup of
 * reward items. The ShowRewardPopup overloads start a popup without waiting, while their Async
 * twins finish with it. Without a popup service the reward is still paid and only the display is
 * skipped.
 */
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "config/ShopConfig.h"
#include "meta/rewards/RewardPayment.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/IUserDataSaving.h"

namespace tobrins::ui::rewards {

namespace {

using config::UniversalRewardType;
using meta::rewards::RewardPayout;
using RewardItems = std::vector<popup::rewards::RewardItem>;

std::string RewardGrantsReadable(const platform::numeric::BigInteger& amount) {
    return ::tobrins::common::BigIntExtensions::ToReadable(amount);
}

// The type picks both the icon and the tail of the name, so WorkerLimit gives
// "scroll_name_WorkerLimit". A type without a case still yields an item, with an empty icon and
// the name "scroll_name_Undefined".
popup::rewards::RewardItem RewardGrantsScrollItem(const popup::rewards::RewardViewCreator& creator,
                                                  ::tobrins::common::RareItemType type,
                                                  const platform::numeric::BigInteger& amount) {
    using ::tobrins::common::RareItemType;
    std::string icon;
    std::string name;
    switch (type) {
        case RareItemType::ObstacleReward:
            icon = "item_rare_obstacle_reward_scroll";
            name = "ObstacleReward";
            break;
        case RareItemType::CriticalHitChance:
            icon = "item_rare_critical_hit_chance_scroll";
            name = "CriticalHitChance";
            break;
        case RareItemType::MysteryBarrelGoldBonus:
            icon = "item_rare_mystery_barrel_gold_bonus_scroll";
            name = "MysteryBarrelGoldBonus";
            break;
        case RareItemType::WorkerLimit:
            icon = "item_rare_worker_limit_scroll";
            name = "WorkerLimit";
            break;
        default:
            name = "Undefined";
            break;
    }
    return creator.CreateResourceItem(UniversalRewardType::Scroll, amount, icon, "scroll_name_" + name);
}

// The amount of a stored time potion: a single potion of a slot the shop lists shows the time it
// accelerates (two units unless it is a whole number of hours), anything else "+" and the count.
std::string RewardGrantsTimePotionAmount(const config::ShopConfig* shop, const std::string& slotId,
                                         const platform::numeric::BigInteger& value) {
    // A null shop or a slot the shop does not list falls through to the count. Zero passes this
    // test too, because it asks for at most one rather than exactly one.
    if (value <= platform::numeric::BigInteger(1) && shop != nullptr) {
        if (const auto found = shop->TimeAccelerationPotions.find(slotId);
            found != shop->TimeAccelerationPotions.end()) {
            const std::int64_t seconds = found->second.AcceleratedSeconds;
            // 7200 seconds leave no remainder by 3600, so one unit is asked for; 5400 leave 1800,
            // so two are.
            return ::tobrins::common::UILocale::GetAliquotTimeWithWords(seconds, seconds % 3600 == 0 ? 1 : 2);
        }
    }
    return "+" + RewardGrantsReadable(value);
}

}  // namespace

// The items of a paid reward's popup; none for the kinds that show something else or nothing.
static RewardItems RewardGrantsItemsOf(const RewardPayout& payout, const config::ShopConfig* shop) {
    // Only item descriptions are built here, which a creator without templates can do.
    const popup::rewards::RewardViewCreator creator;
    const auto& config = payout.Config;
    switch (config.Type) {
        case UniversalRewardType::Gem:
            return {creator.CreateResourceItem(payout.Value, "gem_openchest_icon", config.Type)};
        case UniversalRewardType::Elixir:
            return {creator.CreateResourceItem(payout.Value, "elixir_openchest_icon", config.Type)};
        case UniversalRewardType::Jetton:
            return {creator.CreateResourceItem(payout.Value, "jettons_openchest_icon", config.Type)};
        case UniversalRewardType::Coin:
            return {creator.CreateResourceItem(payout.Value, "coins_openchest_icon", config.Type)};
        case UniversalRewardType::MysteryPage:
            return {creator.CreateResourceItem(payout.Value, "mystery_page_openchest_icon", config.Type)};
        case UniversalRewardType::Crystal:
            return {creator.CreateResourceItem(payout.Value, "crystal_openchest_icon", config.Type)};
        case UniversalRewardType::Key:
            return {creator.CreateResourceItem(payout.Value, "keys_openchest_icon", config.Type)};
        case UniversalRewardType::Compass:
            return {creator.CreateResourceItem(payout.Value, "compassIcon", config.Type)};
        case UniversalRewardType::Worker:
            // Workers and dynamite show their level. How many of them there are is not part of the
            // item; the count goes to CreateLeveledEntities instead.
            return {creator.CreateWorkerItem(payout.Level, "worker_openchest_icon", "Worker")};
        case UniversalRewardType::Dynamite:
            return {creator.CreateWorkerItem(payout.Level, "dynamiteIcon", "DynamiteReward")};
        case UniversalRewardType::RandomCard:
        case UniversalRewardType::SpecificCard:
            // The card id is read from the payout and not from the config, so a random card shows
            // the one that was really paid.
            return {creator.CreateCardItem(payout.CardId, payout.Value)};
        case UniversalRewardType::NoAds:
            return {creator.CreatePortraitItem(config.Type, "", "no_ads_reward_openchest_icon", "")};
        case UniversalRewardType::RandomScroll: {
            RewardItems items;
            // Each scroll type in the payout becomes an item of its own. A payout without scrolls
            // gives an empty list and therefore no popup.
            for (const auto& [type, amount] : payout.Scrolls) {
                items.push_back(RewardGrantsScrollItem(creator, type, amount));
            }
            return items;
        }
        case UniversalRewardType::Scroll:
            return {RewardGrantsScrollItem(creator, config.ItemType, payout.Value)};
        case UniversalRewardType::TemporaryNoAds: {
            // The value is a number of seconds. This one reward is shown as two items that carry
            // the same duration text.
            const std::string duration =
                ::tobrins::common::UILocale::GetAliquotTimeWithWords(payout.Value.ToInt64(), 1);
            return {creator.CreatePortraitItem(config.Type, duration, "temporaryNoAds", "temporaryNoAds"),
                    creator.CreatePortraitItem(config.Type, duration, "doubleIncomeWithNoAds",
                                               "doubleIncomeWithNoAds")};
        }
        case UniversalRewardType::TimePotion:
            // The slot id completes both keys, so an id "a" would give "Shop.Slot.Icon.a" and
            // "Shop.Slot.Name.a".
            return {creator.CreatePortraitItem(config.Type,
                                               RewardGrantsTimePotionAmount(shop, config.Id, payout.Value),
                                               "Shop.Slot.Icon." + config.Id, "Shop.Slot.Name." + config.Id)};
        case UniversalRewardType::PremiumPass:
            return {creator.CreatePremiumPassItem(config.Type, payout.PremiumPassTicket, "", config.Id)};
        // PayoutPopupTask takes the empty list as nothing to show.
        default:
            return {};
    }
}

// The payout comes as a shared pointer held by value, so the coroutine keeps it alive across its
// waits even when GiveReward has detached the task and returned. The checks run from the most
// specific presentation to the general one, and only one of them is shown.
platform::task::Task<> RewardSystem::PayoutPopupTask(std::shared_ptr<const RewardPayout> payout) {
    // The payout is const, but the task behind its pointer is not, and awaiting it uses it up. A
    // payout with chest popups can therefore go through this method only once.
    if (payout->ChestPopups != nullptr) {
        co_await std::move(*payout->ChestPopups);
        co_return;
    }
    // A potion that was applied at once shows the time it skipped instead of an item. If no
    // controller can be made, the method still ends here and does not fall back to the item popup.
    if (payout->Config.Type == UniversalRewardType::TimePotion && payout->TimePotionUsedNow) {
        const auto controller =
            services_.Popups == nullptr
                ? nullptr
                : services_.Popups->CreateController<popup::timepotion::ApplyTimePotionPopupController>();
        if (controller != nullptr) {
            popup::timepotion::ApplyTimePotionPopupController::ViewData view{
                "time_potion_instant_big",
                ::tobrins::common::UILocale::GetAliquotTimeWithWords(payout->Value.ToInt64(), 1)};
            co_await controller->Show(payout->Value.ToInt64(), std::move(view));
        }
        co_return;
    }
    RewardItems items = RewardGrantsItemsOf(*payout, services_.Shop);
    if (!items.empty()) {
        co_await ShowRewardPopupAsync(std::move(items));
    }
}

// Pays and returns at once, leaving the popup to run on its own. An empty result means that
// nothing was paid: either the type is PremiumPass, which is refused here, or Pay returned no
// payout.
std::optional<RewardGetAnalyticsData> RewardSystem::GiveReward(const Config& rewardConfig) {
    if (rewardConfig.Type == UniversalRewardType::PremiumPass) {
        platform::log::Logger::Error("Non supported type of reward PremiumPass");
        return std::nullopt;
    }
    // Workers and dynamite are the two kinds this method puts on the field itself, after Pay has
    // returned.
    const bool leveled = rewardConfig.Type == UniversalRewardType::Worker ||
                         rewardConfig.Type == UniversalRewardType::Dynamite;
    std::optional<RewardPayout> payout = payment_->Pay(rewardConfig, false, std::nullopt, {}, !leveled);
    if (!payout.has_value()) {
        return std::nullopt;
    }
    // Analytics gets ReportedValue, while the popup works with Value. It is copied now because the
    // payout is moved away further down.
    const platform::numeric::BigInteger reported = payout->ReportedValue;
    // Pay was told not to use the potion now, so the popup shows a plain "+" and count with a
    // general potion icon, not the slot's own icon that PayoutPopupTask would pick.
    if (rewardConfig.Type == UniversalRewardType::TimePotion) {
        const popup::rewards::RewardViewCreator creator;
        ShowRewardPopup(RewardItems{creator.CreatePortraitItem(rewardConfig.Type,
                                                               "+" + RewardGrantsReadable(payout->Value),
                                                               "time_potion_openchest_icon", "TimePotion")});
    } else {
        // Count and level have to be read before the payout is moved into the popup task;
        // CreateLeveledEntities needs them afterwards.
        const auto count = static_cast<std::int32_t>(payout->Value.ToInt64());
        const platform::numeric::BigInteger level = payout->Level;
        // The popup starts first; the barrels land on the field behind it.
        PayoutPopupTask(std::make_shared<const RewardPayout>(std::move(*payout))).Forget();
        if (leveled) {
            CreateLeveledEntities(count, level, rewardConfig.Type == UniversalRewardType::Dynamite);
        }
    }
    return SendEvent(reported, rewardConfig);
}

// Works like GiveReward but finishes only after the popup has. The parameters are taken by value
// because the coroutine still uses them after it has been suspended, when the caller's objects may
// be gone.
platform::task::Task<std::optional<RewardGetAnalyticsData>> RewardSystem::GiveRewardAsync(
    Config rewardConfig, bool useTimePotionNow, std::optional<config::ChestRewards> chestRewards,
    std::function<void()> onRewardIssued) {
    const bool leveled = rewardConfig.Type == UniversalRewardType::Worker ||
                         rewardConfig.Type == UniversalRewardType::Dynamite;
    // For workers and dynamite the callback is withheld from Pay and run below, once the entities
    // exist. Handing it over in both places could run it twice.
    std::optional<RewardPayout> payout =
        payment_->Pay(rewardConfig, useTimePotionNow, chestRewards,
                      leveled ? std::function<void()>{} : onRewardIssued, !leveled);
    if (!payout.has_value()) {
        co_return std::nullopt;
    }
    const platform::numeric::BigInteger reported = payout->ReportedValue;
    // Daily rewards are only reported; no popup is started for them here.
    if (rewardConfig.Type == UniversalRewardType::DailyRewards) {
        co_return SendEvent(reported, rewardConfig);
    }
    const auto count = static_cast<std::int32_t>(payout->Value.ToInt64());
    const platform::numeric::BigInteger level = payout->Level;
    co_await PayoutPopupTask(std::make_shared<const RewardPayout>(std::move(*payout)));
    if (leveled) {
        // Nothing lands on the field until the player has seen what comes.
        CreateLeveledEntities(count, level, rewardConfig.Type == UniversalRewardType::Dynamite);
        // The callback is optional, and calling an empty std::function would throw.
        if (onRewardIssued) {
            onRewardIssued();
        }
    }
    co_return SendEvent(reported, rewardConfig);
}

// Works in three passes: start every reward and collect its popup task, force the saves, then wait
// for the popups. No analytics records come back to the caller.
platform::task::Task<> RewardSystem::GiveRewardsAsync(std::vector<Config> rewardConfigs) {
    std::vector<platform::task::Task<>> popups;
    popups.reserve(rewardConfigs.size());
    for (const Config& config : rewardConfigs) {
        popups.push_back(GiveRewardInternal(config, false, std::nullopt, {}, true));
    }
    // The gains are on disk before the player sees them.
    if (services_.GlobalUserData != nullptr) {
        services_.GlobalUserData->ForceSave();
    }
    if (services_.ModeUserData != nullptr) {
        services_.ModeUserData->ForceSave();
    }
    // The popups are awaited one after another, in the order of the configs.
    for (platform::task::Task<>& popup : popups) {
        co_await std::move(popup);
    }
}

void RewardSystem::ShowRewardPopup(std::shared_ptr<platform::engine::GameObject> rewardView) {
    ShowRewardPopup(std::vector<std::shared_ptr<platform::engine::GameObject>>{std::move(rewardView)});
}

void RewardSystem::ShowRewardPopup(std::vector<std::shared_ptr<platform::engine::GameObject>> items) {
    ShowRewardPopupAsync(std::move(items)).Forget();
}

// This is not a coroutine itself: it wraps the view in a list of one and hands back the other
// overload's task.
platform::task::Task<> RewardSystem::ShowRewardPopupAsync(
    std::shared_ptr<platform::engine::GameObject> rewardView) {
    return ShowRewardPopupAsync(
        std::vector<std::shared_ptr<platform::engine::GameObject>>{std::move(rewardView)});
}

// Shows game objects that are already built. With no popup service or no controller the task
// completes at once, and the caller cannot tell this from a popup that was shown.
platform::task::Task<> RewardSystem::ShowRewardPopupAsync(
    std::vector<std::shared_ptr<platform::engine::GameObject>> items) {
    const auto controller =
        services_.Popups == nullptr
            ? nullptr
            : services_.Popups->CreateController<popup::rewards::IAPRewardPopupController>();
    if (controller == nullptr) {
        co_return;
    }
    // The exception is kept aside so that one Dispose call serves both outcomes, and it is then
    // rethrown unchanged to whoever awaits the task.
    std::exception_ptr failure;
    try {
        co_await controller->ShowItems(std::move(items));
    } catch (...) {
        failure = std::current_exception();
    }
    // Released also after a failure, so the popup never stays open.
    controller->Dispose();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RewardSystem::ShowRewardPopup(std::vector<popup::rewards::RewardItem> items) {
    ShowRewardPopupAsync(std::move(items)).Forget();
}

// Does the same as the game object overload, but for item descriptions. Dispose must again come
// before the rethrow, or a failed popup would keep its controller.
platform::task::Task<> RewardSystem::ShowRewardPopupAsync(std::vector<popup::rewards::RewardItem> items) {
    const auto controller =
        services_.Popups == nullptr
            ? nullptr
            : services_.Popups->CreateController<popup::rewards::IAPRewardPopupController>();
    if (controller == nullptr) {
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await controller->ShowItems(std::move(items));
    } catch (...) {
        failure = std::current_exception();
    }
    controller->Dispose();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Only builds the record and returns it; passing it on is up to the caller. A chest is named by
// its id, so that different chests stay apart in the data, and every other type by its analytics
// name.
RewardGetAnalyticsData RewardSystem::SendEvent(const BigInteger& calculatedValue, const Config& reward) {
    RewardGetAnalyticsData data;
    data.Source = reward.Source;
    data.Type = reward.Type == UniversalRewardType::Chest
                    ? reward.Id
                    : balance::UniversalRewardTypeExtensions::ToAnalyticsName(reward.Type);
    data.Value = RewardGrantsReadable(calculatedValue);
    return data;
}

}  // namespace tobrins::ui::rewards
