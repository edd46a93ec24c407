#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/ItemUnlockConfig.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::field {
class ICardsResourceProvider;
class IItemsUnlockConfigProvider;
}  // namespace tobrins::field
namespace tobrins::meta::rewards {
class PortalRewardsService;
class ResourceGiver;
}  // namespace tobrins::meta::rewards
namespace tobrins::userdata {
class ILegendaryItemsResourceProvider;
class IRareItemsResourceProvider;
class IUserDataSaving;
}  // namespace tobrins::userdata

namespace tobrins::field::unlock {

// What finishing a level through the portal paid, for the popups that show it.
struct PortalPayout {
    // The cards and items the level's end made available.
    std::vector<std::string> UnlockedCards;
    config::ItemUnlockConfig ItemsUnlock;
    // The mystery pages of the regular rewards, one entry per reward given.
    std::vector<platform::numeric::BigInteger> MysteryPages;
    // The level's chest, paid; none when the level has none.
    std::optional<meta::chests::ChestOpenData> Chest;
};

// Pays the end of a level once the player has activated its portal: the level's cards, rare and
// legendary items, its chest and its regular rewards (mystery pages), and marks the move to the
// next level, then saves both records at once.
//
// The mark (ForceNextLevelLoading) is set before anything is paid and the save follows the last
// payment with no wait in between, so a game killed at any point either has paid nothing and
// still stands before the portal, or has paid once and starts on the next level.
class PortalPayment {
public:
    struct Records {
        userdata::IUserDataProxy<userdata::PersistentData>& persistent;
        userdata::IUserDataSaving& modeSaving;
        userdata::IUserDataSaving& globalSaving;
    };
    struct Services {
        // Pays the chest (its source the portal); none pays no chest.
        std::function<meta::chests::ChestOpenData(const std::string& chestId)> payChest;
        userdata::IRareItemsResourceProvider& rareItems;
        userdata::ILegendaryItemsResourceProvider& legendaryItems;
        ICardsResourceProvider& cards;
        const IItemsUnlockConfigProvider& itemsUnlock;
        meta::rewards::ResourceGiver& resourceGiver;
        meta::rewards::PortalRewardsService& portalRewardsService;
    };

    static constexpr const char* kRegularRewardsSource = "level_complete";

    PortalPayment(Records records, Services services);
    PortalPayment(const PortalPayment&) = delete;
    PortalPayment& operator=(const PortalPayment&) = delete;

    // Pays the end of the level of index level into payout, part by part as it goes. A part that
    // fails stops the payment; the records are saved all the same and the failure rethrown, with
    // payout holding what was paid.
    void Pay(std::int32_t level, PortalPayout& payout);

private:
    void UnlockCards(std::int32_t level, PortalPayout& payout);
    void UnlockItems(std::int32_t level, PortalPayout& payout);
    void PayChest(std::int32_t level, PortalPayout& payout);
    void GiveRegularRewards(std::int32_t level, PortalPayout& payout);
    void Save();

    Records records_;
    Services services_;
};

}  // namespace tobrins::field::unlock
