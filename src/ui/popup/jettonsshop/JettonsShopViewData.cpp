/*
 * Turns the shop config and the player's purchase counts into plain view data for the popup,
 * changing neither. Items gathers the slots by group and has Element fill each slot that can still
 * be bought, while ExtraReward and BarJettons supply the bonus bar's numbers. The callbacks may be
 * unset: a missing one gives zero purchases, a default reward or an empty store label.
 */
#include "ui/popup/jettonsshop/JettonsShopViewData.h"

#include <limits>
#include <utility>

#include "common/DictionaryExtensions.h"
#include "config/JettonsShopConfig.h"
#include "config/JettonsShopConfigExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::popup::jettonsshop {

// Works in two passes, because the slots of one group need not be adjacent in the config. The
// pointers gathered in the first pass point into the config, so it must stay unchanged until the
// second is done.
JettonsShopItemsViewData JettonsShopViewDataBuilder::Items(const config::JettonsShopConfig& config) const {
    // The groups in the order of their first slots, each with its slots in the config's order.
    std::vector<std::pair<std::string, std::vector<const config::JettonsShopSlot*>>> grouped;
    for (const auto& [id, slot] : config.Slots) {
        auto found = grouped.begin();
        // A linear search keeps the groups in first-seen order, which a sorted map would lose:
        // slots in groups B, A, B give B with two slots, then A.
        while (found != grouped.end() && found->first != slot.Group) {
            ++found;
        }
        if (found == grouped.end()) {
            grouped.emplace_back(slot.Group, std::vector<const config::JettonsShopSlot*>{});
            found = std::prev(grouped.end());
        }
        found->second.push_back(&slot);
    }

    JettonsShopItemsViewData items;
    for (const auto& [groupId, slots] : grouped) {
        const auto group = config.Groups.find(groupId);
        if (group == config.Groups.end()) {
            // The message every missing key gets, then the group is left out: its slots have no
            // title or colour to show under, and the other groups still show.
            static_cast<void>(
                tobrins::common::DictionaryExtensions::GetValueOrDefaultWithLog(&config.Groups, groupId));
            platform::log::Logger::Error("JettonsShop> The slots of the unknown group \"{}\" are left out",
                                         groupId);
            continue;
        }
        JettonsShopGroupViewData view;
        view.TitleToken = group->second.TitleToken;
        // Tests the groups already added, so an unknown group that was skipped does not count: the
        // first group shown is the one without a title.
        view.IsTitleVisible = !items.Groups.empty();
        view.Color = group->second.Color;
        for (const config::JettonsShopSlot* slot : slots) {
            const std::int32_t bought = PurchaseCount ? PurchaseCount(slot->SlotId) : 0;
            // A limit of 0 means unlimited and is never sold out. With a limit of 3, the slot goes
            // once 3 purchases are counted.
            if (slot->Limit != 0 && bought >= slot->Limit) {
                continue;
            }
            view.Slots.push_back(Element(*slot, view.Color));
        }
        // Added even when all its slots are sold out, so a group can have an empty slot list.
        items.Groups.push_back(std::move(view));
    }
    return items;
}

JettonsShopElementViewData JettonsShopViewDataBuilder::Element(const config::JettonsShopSlot& slot,
                                                               config::ShopColor color) const {
    JettonsShopElementViewData view;
    view.SlotId = slot.SlotId;
    if (Reward) {
        view.Reward = Reward(slot.Reward);
    }
    view.Price.Resource = slot.Price.Resource;
    // A non-empty store product id takes precedence over the amount, which is then not shown.
    const bool store = slot.Price.IapId.has_value() && !slot.Price.IapId->empty();
    view.Price.Text =
        store ? (StorePrice ? StorePrice(*slot.Price.IapId) : std::string()) : slot.Price.Amount.ToString();
    const std::int32_t bought = PurchaseCount ? PurchaseCount(slot.SlotId) : 0;
    // A limit of 5 with 2 bought leaves 3; an unlimited slot bought 4 times gives -4, which still
    // reads as unlimited.
    view.Limit = slot.Limit - bought;
    view.Color = color;
    return view;
}

JettonsShopExtraRewardViewData JettonsShopViewDataBuilder::ExtraReward(
    const config::JettonsShopConfig& config, std::int32_t extraRewardIndex, std::int32_t jettons) const {
    JettonsShopExtraRewardViewData view;
    view.JettonsCurrent = jettons;
    const auto entry = config::JettonsShopConfigExtensions::GetExtraRewardClamped(config, extraRewardIndex);
    if (!entry.has_value()) {
        // The target stays 0 here, though the jettons spent are already set.
        return view;
    }
    view.JettonsTarget = entry->first.Jettons;
    if (Reward) {
        view.Reward = Reward(entry->first.Reward);
    }
    view.IsFullyRewarded = entry->second;
    return view;
}

std::int32_t JettonsShopViewDataBuilder::BarJettons(const platform::numeric::BigInteger& spent) {
    if (spent.FitsInt32()) {
        return spent.ToInt32();
    }
    // Only totals outside the 32-bit range get here: 3000000000 becomes 2147483647, and one below
    // the range becomes 0. A small negative such as -5 has already been returned unchanged.
    return spent.Sign() < 0 ? 0 : std::numeric_limits<std::int32_t>::max();
}

}  // namespace tobrins::ui::popup::jettonsshop
