#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/AdventureVisualTypes.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/ChestRewards.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/RewardPayout.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::meta::dailyrewards {
class DailyRewardsService;
}
namespace tobrins::meta::downtime {
class TimeAccelerationService;
}
namespace tobrins::userdata {
class CardContainer;
class ICrystalResourceProvider;
class IKeyResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::meta::rewards {

class IRewardChests;
class ResourceGiver;

// Pays any reward of the configs by kind into the player's records. Built once per game scene;
// keeps no state between rewards: all a payment changes is in the records and the services it
// calls. The reward popups are the interface's (ui/rewards/RewardSystem), which pays through this.
class RewardPayment : public IUniversalRewardEvaluator {
public:
    using BigInteger = platform::numeric::BigInteger;
    using Config = UniversalRewardConfig;

    // What a payment writes through and reads. A service left unset is logged when a reward needs
    // it, and that reward pays nothing.
    struct Services {
        IRewardChests* Chests = nullptr;
        // The value of a reward formula against the player's state now; throws for a broken one.
        std::function<BigInteger(const std::string&)> EvaluateFormula;
        ResourceGiver* Giver = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        userdata::ICrystalResourceProvider* Crystals = nullptr;
        userdata::IKeyResourceProvider* Keys = nullptr;
        // Stores count time potions of the shop slot id for later.
        std::function<void(const std::string&, std::int32_t)> StoreTimePotions;
        // A card of the rarity, drawn among the unlocked ones; none when the rarity has no card.
        std::function<std::optional<std::string>(::tobrins::common::RarityType)> DrawRandomCard;
        // A number of scrolls split among the items (soft unlock included), in the order to pay them.
        std::function<std::vector<std::pair<::tobrins::common::RareItemType, BigInteger>>(const BigInteger&)>
            SplitScrolls;
        // The level the live event is on, which keys are booked to.
        std::function<std::int32_t()> EventLevel;
        // Puts a barrel holding a new tobrin (or dynamite) of the level on a free cell without
        // animation; false when no cell is free.
        std::function<bool(bool dynamite, std::int32_t level)> SpawnLeveledBarrel;
        // The cards of the current mode, asked at each payment (the record lives across reloads).
        std::function<userdata::CardContainer*()> Cards;
        meta::downtime::TimeAccelerationService* TimeAcceleration = nullptr;
        meta::dailyrewards::DailyRewardsService* DailyRewards = nullptr;
        // The ticket sprite of a region whose adventure looks are loaded (the premium pass shows
        // it); nothing when the looks or the region are missing.
        std::function<std::optional<std::string>(::tobrins::common::AdventureVisualTypes)>
            AdventureRegionTicket;
    };

    explicit RewardPayment(Services services);
    ~RewardPayment() override;
    RewardPayment(const RewardPayment&) = delete;
    RewardPayment& operator=(const RewardPayment&) = delete;

    // The amount: the value formula's result times the multiplier (rounded up to a whole factor when
    // reduceToInt). A formula that fails throws, before anything is written.
    BigInteger GetValue(const Config& config, bool reduceToInt) const override;
    BigInteger GetLevel(const Config& config) const override;
    // (count, level) of a tobrin or dynamite reward.
    std::pair<std::int32_t, BigInteger> GetCountAndLevelLeveledEntity(const Config& config) const;
    // count barrels of new tobrins or dynamites of the level; a barrel that finds no cell is logged.
    void CreateWorkerEntities(std::int32_t count, const BigInteger& level);
    void CreateDynamiteEntities(std::int32_t count, const BigInteger& level);

    // Pays one reward now. With spawnLeveledEntities false, tobrins and dynamites are only evaluated
    // (the caller puts them on the field after their popup). Nothing for an unsupported kind (logged)
    // and for a premium pass whose region is not loaded; onRewardIssued runs where the kind says.
    std::optional<RewardPayout> Pay(const Config& rewardConfig, bool useTimePotionNow,
                                    const std::optional<config::ChestRewards>& chestRewards,
                                    const std::function<void()>& onRewardIssued,
                                    bool spawnLeveledEntities = true);

private:
    void CreateLeveledEntities(std::int32_t count, const BigInteger& level, bool dynamite);

    Services services_;
};

}  // namespace tobrins::meta::rewards
