/*
 * Turns one paid surprise reward into the items a rewards popup shows, choosing the icon and the
 * kind of item by the reward's type.
 */
#include "ui/popup/surprise/SurpriseRewardItems.h"

#include "common/BigIntExtensions.h"
#include "config/ItemTypeExtensions.h"
#include "ui/popup/rewards/RewardViewCreator.h"

namespace tobrins::ui::popup::surprise {

std::vector<rewards::RewardItem> SurpriseRewardItems::Of(const meta::surprise::SurpriseRewardView& paid,
                                                         const rewards::RewardViewCreator& creator) {
    using Kind = config::UniversalRewardType;
    const config::SurpriseRewardData& reward = paid.Reward;
    // Serves the kinds whose items differ only in icon and type; the amount is the reward's own
    // value.
    const auto resource = [&](const char* icon) {
        return std::vector<rewards::RewardItem>{creator.CreateResourceItem(reward.Value, icon, reward.Type)};
    };
    switch (reward.Type) {
        case Kind::Gem:
            return resource("gem_openchest_icon");
        case Kind::Elixir:
            return resource("elixir_openchest_icon");
        case Kind::Jetton:
            return resource("jettons_openchest_icon");
        case Kind::MysteryPage:
            return resource("mystery_page_openchest_icon");
        case Kind::Crystal:
            return resource("crystal_openchest_icon");
        case Kind::MagicPoint:
            // The reward kinds' name table has no magic points.
            return {creator.CreateResourceItem(Kind::MagicPoint, reward.Value, "skill_level_small",
                                               "tooltip_magic_point_name")};
        case Kind::TimePotion:
            return {creator.CreatePortraitItem(
                Kind::TimePotion, "+" + tobrins::common::BigIntExtensions::ToReadable(reward.Value),
                "time_potion_openchest_icon", "TimePotion")};
        // The card is read from paid for both kinds, so a random card and a specific one are shown
        // alike.
        case Kind::RandomCard:
        case Kind::SpecificCard:
            return {creator.CreateCardItem(paid.CardId, reward.Value)};
        case Kind::RandomScroll:
        case Kind::Scroll: {
            // Each entry of Scrolls becomes an item with its own amount: entries of 2 and 5 give
            // two items. reward.Value is not used, and no entries give an empty list.
            std::vector<rewards::RewardItem> items;
            for (const auto& [type, amount] : paid.Scrolls) {
                items.push_back(creator.CreateResourceItem(
                    Kind::Scroll, amount, config::RareItemTypeExtensions::GetScrollIcon(type),
                    config::RareItemTypeExtensions::GetScrollTitle(type)));
            }
            return items;
        }
        default:
            // Kinds without a case, Chest among them, give no items. Collect handles a reward with
            // chest data before it calls this, and for an empty list it adds nothing.
            return {};
    }
}

}  // namespace tobrins::ui::popup::surprise
