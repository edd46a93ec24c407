/*
 * Runs a level's payments in a fixed order (cards, items, chest, regular rewards) between one mark
 * and one save. Each step looks up its part by level index, hands it to the player's containers or
 * services and notes it in payout, which is how payout shows the progress when a later step
 * throws.
 */
#include "field/unlock/PortalPayment.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "config/ItemsUnlockConfig.h"
#include "field/ICardsResourceProvider.h"
#include "field/IItemsUnlockConfigProvider.h"
#include "meta/rewards/PortalRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "userdata/CardContainer.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::field::unlock {

PortalPayment::PortalPayment(Records records, Services services)
    : records_(records), services_(std::move(services)) {}

void PortalPayment::Pay(std::int32_t level, PortalPayout& payout) {
    // Marked before anything is paid and saved after everything is, with no wait in between: a
    // game killed later starts on the next level and never finds the portal to pay again.
    records_.persistent.ReadWrite().ForceNextLevelLoading = true;
    // Held instead of left to unwind, since Save must also follow a failed step. If PayChest
    // throws, the cards and items are still saved, the regular rewards are not given, and the
    // caller gets the chest's exception.
    std::exception_ptr failure;
    try {
        UnlockCards(level, payout);
        UnlockItems(level, payout);
        PayChest(level, payout);
        GiveRegularRewards(level, payout);
    } catch (...) {
        failure = std::current_exception();
    }
    Save();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void PortalPayment::UnlockCards(std::int32_t level, PortalPayout& payout) {
    payout.UnlockedCards = services_.portalRewardsService.GetUnlockCardsByLevel(level);
    auto& cards = services_.cards.CardContainer();
    for (const auto& id : payout.UnlockedCards) {
        cards.TryUnlockCard(id);
    }
}

void PortalPayment::UnlockItems(std::int32_t level, PortalPayout& payout) {
    // Items are looked up one level ahead of the cards and the chest: ending level 4 reads the
    // cards of 4 but the items of 5.
    payout.ItemsUnlock = services_.itemsUnlock.ItemsUnlockConfig().Get(level + 1);
    auto& rare = services_.rareItems.RareItemsContainer();
    for (const auto kind : payout.ItemsUnlock.RareItems) {
        rare.TryUnlock(kind);
    }
    auto& legendary = services_.legendaryItems.LegendaryItemsContainer();
    for (const auto kind : payout.ItemsUnlock.LegendaryItems) {
        legendary.TryUnlock(kind);
    }
}

void PortalPayment::PayChest(std::int32_t level, PortalPayout& payout) {
    const std::string chestId = services_.portalRewardsService.GetRewardChestId(level);
    if (chestId.empty() || !services_.payChest) {
        return;
    }
    payout.Chest = services_.payChest(chestId);
}

void PortalPayment::GiveRegularRewards(std::int32_t level, PortalPayout& payout) {
    for (const auto& reward : services_.portalRewardsService.GetRegularRewards(level, true)) {
        // Rewards are given one by one, so an unsupported kind takes nothing back: with a page of
        // 5 followed by another kind, the 5 is given and listed before the throw reaches Pay.
        const auto* page = dynamic_cast<const userdata::MysteryPageResource*>(reward.get());
        if (page == nullptr) {
            // A null reward lands here too, as dynamic_cast of null gives null; it must not be
            // dereferenced for its type name.
            const char* type = "null";
            if (reward) {
                const auto& given = *reward;
                type = typeid(given).name();
            }
            throw std::invalid_argument(fmt::format("Type {} isn't supported", type));
        }
        userdata::ResourceGiverData data;
        data.Amount = page->Value();
        data.Source = kRegularRewardsSource;
        services_.resourceGiver.GiveMysteryPage(data);
        payout.MysteryPages.push_back(page->Value());
    }
}

void PortalPayment::Save() {
    // Both at once: what a kill finds must hold the payment and the mark together.
    records_.globalSaving.ForceSave();
    records_.modeSaving.ForceSave();
}

}  // namespace tobrins::field::unlock
