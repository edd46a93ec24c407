#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/EventRewardConfig.h"
#include "events/RatingData.h"
#include "meta/eventrewards/EventRewardsPayout.h"
#include "meta/eventrewards/RewardAmount.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::config {
struct ChestConfig;
struct ChestRewards;
}  // namespace tobrins::config
namespace tobrins::events {
class EventRewardConfigsProvider;
class EventsService;
}  // namespace tobrins::events
namespace tobrins::meta::chests {
class IChestContentInfo;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::userdata {
class CardContainer;
class ICrownResourceProvider;
class ICrystalResourceProvider;
class IKeyResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::meta::eventrewards {

// Pays, in one call, what the player earned in the available event: a reward line for every key
// threshold reached on every event level, and the lines of the crown bracket that holds the final
// place. What it paid comes back for the rewards popup (the interface's
// ui::rewards::event::EventRewardsPresentation shows it).
//
// A claim pays once. The keys and crowns paid for are spent, and the claim is marked in the event
// record, in memory together with the payout and before anything can be written; the records then
// go out in one save, so a crash before it leaves the claim to be made again and a crash after it
// leaves nothing more to pay. A line that cannot be paid (a broken formula, an unknown chest, a
// card count beyond 32 bits) is logged and skipped; the others are paid.
//
// One per game scene, main and event mode alike. Main thread only; nothing in it waits.
class GiveEventRewardsService {
public:
    // An amount formula, compiled; none for one that does not compile.
    using AmountFunction = std::function<platform::numeric::BigInteger()>;

    // What the claim reads and pays through, answered by the game-scene root.
    struct Services {
        events::EventsService* Events = nullptr;
        const events::EventRewardConfigsProvider* Rewards = nullptr;
        // The current rating value (the player's place and the state of the rating).
        std::function<events::RatingData()> CurrentRating;
        userdata::IKeyResourceProvider* Keys = nullptr;
        userdata::ICrownResourceProvider* Crowns = nullptr;
        userdata::ICrystalResourceProvider* Crystals = nullptr;
        // The mode's cards.
        std::function<userdata::CardContainer*()> Cards;
        // Compiles a reward line's amount formula.
        std::function<AmountFunction(const std::string&)> ParseAmountFormula;
        rewards::ResourceGiver* Giver = nullptr;
        chests::IChestContentInfo* ChestContents = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        // The magic level and its event bonus (a fraction).
        std::function<std::int32_t()> MagicLevel;
        std::function<float()> EventBonus;
        // The cards of a rarity that are not locked.
        std::function<std::vector<std::string>(::tobrins::common::RarityType)> UnlockedCardsOfRarity;
        // A weighted split of scrolls into types; each call draws anew.
        std::function<
            platform::json::OrderedMap<::tobrins::common::RareItemType, platform::numeric::BigInteger>(
                const platform::numeric::BigInteger&)>
            SplitScrolls;
        // Card id to copies for that many random event cards; each call draws anew.
        std::function<platform::json::OrderedMap<std::string, std::int32_t>(std::int32_t)> DrawRandomCards;
        // The mode's chest of that id; null when it has none (the line is then skipped).
        std::function<const config::ChestConfig*(const std::string&)> FindChest;
        // Grants a rolled chest with the chest source Event and announces it.
        std::function<chests::ChestOpenData(const std::string&, const config::ChestRewards&)> GrantChest;
        // Hands every dirty record to the saver and writes them all in one batch.
        std::function<void()> SaveRecords;
    };

    explicit GiveEventRewardsService(Services services);
    ~GiveEventRewardsService();
    GiveEventRewardsService(const GiveEventRewardsService&) = delete;
    GiveEventRewardsService& operator=(const GiveEventRewardsService&) = delete;

    // Pays what is due now, records the claim and saves; returns what was paid.
    EventRewardsPayout GiveRewards();

    // The amount of a line with the magic-level bonus: the line's formula evaluated once, the bonus
    // its product with the event bonus rounded up (at four decimals). Throws when the formula does
    // not compile.
    RewardAmount GetAmountWithBonus(const std::string& amountFormula) const;
    RewardAmount GetAmountWithoutBonus(const std::string& amountFormula) const;

    // The first crown bracket, in table order, whose key is at least the place; none (logged by
    // GiveRewards) when no bracket covers it.
    static std::optional<std::int32_t> FindPlacement(const std::vector<std::int32_t>& bracketKeys,
                                                     std::int32_t rating);

private:
    std::vector<config::EventRewardConfig> KeyRewardsDue();
    std::vector<EventRewardsStage> PayStages(const std::vector<config::EventRewardConfig>& lines,
                                             GiveEventBonusRewardsData& bonus);
    std::optional<EventRewardsStage> PayChest(const config::EventRewardConfig& line,
                                              GiveEventBonusRewardsData& bonus);
    void PayLine(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                 std::vector<PaidEventReward>& paid);
    void PayCard(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                 std::vector<PaidEventReward>& paid);
    void PayRandomScroll(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                         std::vector<PaidEventReward>& paid);
    void PayRandomCard(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                       std::vector<PaidEventReward>& paid);
    void PayTemporaryNoAds(const config::EventRewardConfig& line, std::vector<PaidEventReward>& paid);
    userdata::CardContainer& Cards() const;
    void RecordClaim(bool keysPaid, bool crownsPaid);

    Services services_;
};

}  // namespace tobrins::meta::eventrewards
