/*
 * Sums up what a zone's premium cells hold and shows it in the pass info popup. Show wraps
 * ShowInner and deals with its failures; ShowInner opens the popup, has BuildItems gather the
 * list, looks up the zone's name and look, and hands everything over in one SetValue. The helpers
 * at the top turn a kind of cell into an item with its picture and name and an amount of 0, to
 * which BuildItems adds.
 */
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupController.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "adventure/AdventureEntityInfo.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/EntityType.h"
#include "common/ExceptionExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "config/ChestExtensions.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "platform/task/OperationCanceledException.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupProvider.h"

namespace tobrins::ui::popup::adventure {

namespace {

using tobrins::common::ChestVisualType;
using tobrins::common::EntityType;
using tobrins::common::RarityType;
using Item = AdventurePremiumPassInfoElement::ViewData;

std::string RewardName(config::UniversalRewardType type) {
    // A type without a name gives an empty label token instead of an error.
    return balance::UniversalRewardTypeExtensions::ToName(type).value_or("");
}

Item Resource(config::UniversalRewardType type, std::string icon) {
    return Item{0, std::move(icon), std::nullopt, RewardName(type)};
}

Item Chest(ChestVisualType chest) {
    // Icon stays empty, so the element shows the chest model in place of a sprite.
    return Item{0, "", chest, config::ChestExtensions::GetNameToken(chest)};
}

Item Card(RarityType rarity, std::string icon) {
    // Cards are named by their rarity, not by a reward type as the resources are.
    return Item{0, std::move(icon), std::nullopt, tobrins::common::RarityTypeExtensions::NameToken(rarity)};
}

// The look of one kind of cell reward in the list.
Item ItemOf(EntityType kind) {
    using config::UniversalRewardType;
    switch (kind) {
        case EntityType::AdventureGem:
            return Resource(UniversalRewardType::Gem, "game.header-panel.icon.gem");
        case EntityType::AdventureElixir:
            return Resource(UniversalRewardType::Elixir, "game.header-panel.icon.potion 1");
        case EntityType::AdventureMysteryPage:
            return Resource(UniversalRewardType::MysteryPage, "resource_tome");
        case EntityType::AdventureScrolls:
            return Resource(UniversalRewardType::Scroll, "game.header-panel.icon.scroll");
        case EntityType::AdventureJettons:
            return Resource(UniversalRewardType::Jetton, "jettons-icon");
        case EntityType::AdventureCrystal:
            return Resource(UniversalRewardType::Crystal, "core_icon_resource_crystall");
        case EntityType::AdventureWoodenChest:
            return Chest(ChestVisualType::Wooden);
        case EntityType::AdventureIronChest:
            return Chest(ChestVisualType::Iron);
        case EntityType::AdventureForgedChest:
            return Chest(ChestVisualType::Forged);
        case EntityType::AdventureSilverChest:
            return Chest(ChestVisualType::Silver);
        case EntityType::AdventureGoldChest:
            return Chest(ChestVisualType::Golden);
        case EntityType::AdventureRoyalChest:
            return Chest(ChestVisualType::Royal);
        case EntityType::AdventureCommonCard:
            return Card(RarityType::Common, "card_rarity_resource_icon_common");
        case EntityType::AdventureUncommonCard:
            return Card(RarityType::Uncommon, "card_rarity_resource_icon_uncommon");
        case EntityType::AdventureRareCard:
            return Card(RarityType::Rare, "card_rarity_resource_icon_rare");
        case EntityType::AdventureLegendaryCard:
            return Card(RarityType::Legendary, "card_rarity_resource_icon_legendary");
        case EntityType::AdventureMagicCard:
            return Card(RarityType::Magical, "card_rarity_resource_icon_magical");
        case EntityType::AdventureTimePotionOneHour:
            // The time potions are written out because their names are shop tokens, which neither
            // a reward type nor a rarity would give.
            return Item{0, "time_potion", std::nullopt, "Shop.Slot.Name.4"};
        case EntityType::AdventureTimePotionFourHour:
            return Item{0, "Shop.Slot.Icon.5", std::nullopt, "Shop.Slot.Name.5"};
        case EntityType::AdventureTimePotionTwelveHour:
            return Item{0, "Shop.Slot.Icon.6", std::nullopt, "Shop.Slot.Name.6"};
        default:
            // A kind not listed here still gets an item and its sum, but with no picture and an
            // empty name. A new kind of premium reward needs its own case above.
            return Item{};
    }
}

}  // namespace

// The four services are kept by reference, so they must outlive this controller and any Show still
// running.
AdventurePremiumPassInfoPopupController::AdventurePremiumPassInfoPopupController(
    PopupController& popups, const tobrins::adventure::AdventureLevelDataController& level,
    const tobrins::adventure::IAdventureConfigs& globalConfig,
    const meta::rewards::IUniversalRewardEvaluator& rewardSystem)
    : popups_(popups), level_(level), globalConfig_(globalConfig), rewardSystem_(rewardSystem) {}

std::vector<Item> AdventurePremiumPassInfoPopupController::BuildItems(std::int32_t zone) const {
    const auto* cells = level_.LevelData().TryGetZoneEntities(zone);
    // A zone that is not on the map is an error, unlike a zone without premium cells, which gives
    // an empty list.
    if (cells == nullptr) {
        throw std::out_of_range("zone " + std::to_string(zone) + " is not on the map");
    }
    // Runs parallel to items: order[i] is the kind summed in items[i]. The two must grow together,
    // as the index found in one is used in the other.
    std::vector<EntityType> order;
    std::vector<Item> items;
    const tobrins::adventure::AdventureRewardsConfig& rewards = globalConfig_.AdventureRewardsConfig();
    for (const auto& [localId, cell] : *cells) {
        if (!cell.IsPremium) {
            continue;
        }
        const tobrins::adventure::AdventureEntityInfo info{zone, cell};
        const auto reward = rewards.Query(info, "none");
        // Skipped before an item is made, so a kind whose cells have no reward does not appear
        // with an amount of 0.
        if (!reward.has_value()) {
            continue;
        }
        const platform::numeric::BigInteger value = rewardSystem_.GetValue(*reward, false);
        std::size_t at = 0;
        // A linear search, which keeps the kinds in order of first appearance. For cells worth 5
        // gems, 2 elixir and 3 gems, at is 0, 1 and 0 again, and the result is gems 8, then elixir
        // 2.
        while (at < order.size() && order[at] != cell.EntityType) {
            ++at;
        }
        // The search ran off the end, so the kind is new; after the push, at is the index of the
        // new item.
        if (at == order.size()) {
            order.push_back(cell.EntityType);
            items.push_back(ItemOf(cell.EntityType));
        }
        // One line serves new and known kinds alike, because a new item starts at 0.
        items[at].Amount = items[at].Amount + value;
    }
    return items;
}

platform::task::Task<> AdventurePremiumPassInfoPopupController::Show(std::int32_t zone) {
    try {
        co_await ShowInner(zone);
    } catch (const platform::task::OperationCanceledException&) {
        // Cancellation is not a fault of the popup: it goes on to the awaiting caller unlogged.
        // This handler must stand before the general one, or a cancellation derived from
        // std::exception would be logged and swallowed there.
        throw;
    } catch (const std::exception&) {
        // Must be called inside the handler, where current_exception still refers to the caught
        // error. The task then completes normally.
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "AdventurePremiumPassInfo Error");
    }
}

platform::task::Task<> AdventurePremiumPassInfoPopupController::ShowInner(std::int32_t zone) {
    AdventurePremiumPassInfoPopupProvider* popup =
        co_await popups_.ShowPopupOfType<AdventurePremiumPassInfoPopupProvider>();
    // No popup means nothing to fill, so the zone is not even looked up and a bad zone number
    // raises no error.
    if (popup == nullptr) {
        co_return;
    }
    // Gathered after the await, so the list reflects the level as it is once the popup is open. A
    // throw from here ends in Show.
    std::vector<Item> items = BuildItems(zone);
    const tobrins::adventure::AdventureZoneVisualConfig* zoneConfig =
        globalConfig_.AdventureZoneConfigs().Query(zone);
    if (zoneConfig == nullptr) {
        throw std::out_of_range("zone " + std::to_string(zone) + " has no zone config");
    }
    // Reached only when both the items and the zone's config are there, so the popup is filled
    // completely or not at all.
    popup->SetValue({std::move(items), zoneConfig->LocalizationKey, zoneConfig->VisualType});
}

}  // namespace tobrins::ui::popup::adventure
