#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/EventType.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/EventRewardConfig.h"
#include "events/RatingData.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/rewards/event/RewardAmount.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::ads {
class INoAdsService;
}
namespace tobrins::balance {
class IEventCrownRewardFormulaInfo;
}
namespace tobrins::config {
class CardsConfig;
struct ChestConfig;
struct ChestRewards;
}  // namespace tobrins::config
namespace tobrins::events {
class EventRewardConfigsProvider;
class EventsService;
}  // namespace tobrins::events
namespace tobrins::field {
class ICardsResourceProvider;
}
namespace tobrins::meta::chests {
class IChestContentInfo;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::platform::engine {
class Scene;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}
namespace tobrins::userdata {
class ICrownResourceProvider;
class ICrystalResourceProvider;
class IKeyResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::ui::rewards::event {

class GiveEventBonusRewardsData;

// Pays, in one call, what the player earned in the available event: a reward line for every key
// threshold reached on every event level, and the lines of the crown bracket that holds the final
// place. Then it shows them in the event rewards popup and announces the claim.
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
    // The available event id, its type, the visits of the event, what was paid, the event's maximum
    // worker level.
    using GiveRewardsValue = std::tuple<std::string, ::tobrins::common::EventType, std::int32_t,
                                        popup::eventrewards::EventRewardsInfo, std::int32_t>;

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
        field::ICardsResourceProvider* Cards = nullptr;
        const balance::IEventCrownRewardFormulaInfo* Formulas = nullptr;
        meta::rewards::ResourceGiver* Giver = nullptr;
        meta::chests::IChestContentInfo* ChestContents = nullptr;
        ads::INoAdsService* NoAds = nullptr;
        // The magic level and its event bonus (a fraction).
        std::function<std::int32_t()> MagicLevel;
        std::function<float()> EventBonus;
        // The mode's cards config (rarities, views) and the cards of a rarity that are not locked.
        std::function<const config::CardsConfig*()> CardsConfig;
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
        // Grants a rolled chest with the chest source Event and returns what its opening shows.
        std::function<window::chest::ChestRewardWindow::ViewData(const std::string&,
                                                                 const config::ChestRewards&)>
            AddChestResources;
        // The scene's maker of reward items; their views are made, hidden, in Scene. Without either
        // the stages carry the items' descriptions only.
        const popup::rewards::RewardViewCreator* Views = nullptr;
        platform::engine::Scene* Scene = nullptr;
        // Hands every dirty record to the saver and writes them all in one batch.
        std::function<void()> SaveRecords;
        // Starts the event rewards popup with what was paid; not awaited.
        std::function<void(const popup::eventrewards::EventRewardsInfo&)> ShowRewardsPopup;
    };

    explicit GiveEventRewardsService(Services services);
    ~GiveEventRewardsService();
    GiveEventRewardsService(const GiveEventRewardsService&) = delete;
    GiveEventRewardsService& operator=(const GiveEventRewardsService&) = delete;

    // Pays and shows what is due now. True when the crown rewards are settled (paid by this call,
    // or by an earlier one that a crash cut off before the event record was cleared): the caller
    // then closes the rating window and clears the event.
    bool GiveRewards();

    // One value per GiveRewards, once the claim is recorded.
    platform::reactive::Observable<GiveRewardsValue> GiveRewardsStream() const {
        return giveRewards_.AsObservable();
    }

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
    popup::eventrewards::EventRewardsInfo::Stages MakeStages(
        const std::vector<config::EventRewardConfig>& lines, GiveEventBonusRewardsData& bonus);
    std::shared_ptr<const popup::eventrewards::IRewardStage> PayChest(const config::EventRewardConfig& line,
                                                                      GiveEventBonusRewardsData& bonus);
    void PayLine(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                 std::vector<popup::rewards::RewardItem>& items);
    void PayCard(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                 std::vector<popup::rewards::RewardItem>& items);
    void PayRandomScroll(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                         std::vector<popup::rewards::RewardItem>& items);
    void PayRandomCard(const config::EventRewardConfig& line, GiveEventBonusRewardsData& bonus,
                       std::vector<popup::rewards::RewardItem>& items);
    void PayTemporaryNoAds(const config::EventRewardConfig& line,
                           std::vector<popup::rewards::RewardItem>& items);
    std::vector<popup::rewards::RewardItem> BonusItems(const GiveEventBonusRewardsData& bonus) const;
    std::vector<std::shared_ptr<platform::engine::GameObject>> MakeViews(
        const std::vector<popup::rewards::RewardItem>& items) const;
    void RecordClaim(bool keysPaid, bool crownsPaid);
    const popup::rewards::RewardViewCreator& Views() const;

    Services services_;
    platform::reactive::Subject<GiveRewardsValue> giveRewards_;
};

}  // namespace tobrins::ui::rewards::event
