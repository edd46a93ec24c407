#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/EventType.h"
#include "common/RareItemType.h"
#include "config/UniversalRewardType.h"
#include "meta/chests/ChestOpenData.h"
#include "meta/eventrewards/GiveEventBonusRewardsData.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::eventrewards {

// One reward an event claim paid, as its popup shows it (the bonus part is summed apart).
struct PaidEventReward {
    enum class Kind { Resource, Card, Scroll, TemporaryNoAds };

    Kind What = Kind::Resource;
    // A resource's kind (gems, elixir, mystery pages, crystals, compasses).
    config::UniversalRewardType Type = config::UniversalRewardType::None;
    // The resource's amount, the card's copies or the scroll count.
    platform::numeric::BigInteger Amount;
    std::string CardId;
    ::tobrins::common::RareItemType Scroll{};
    // The no-ads time as the reward line gives it (seconds).
    std::string Duration;
};

// One page of the rewards popup: a chest alone, or the other lines between two chests.
struct EventRewardsStage {
    // The chest, paid whole (its bonus part included); none for a page of other lines.
    std::optional<chests::ChestOpenData> Chest;
    std::string ChestId;
    std::vector<PaidEventReward> Rewards;
};

// What one claim of an event's rewards paid, and what the popup shows around it.
struct EventRewardsPayout {
    std::string EventId;
    ::tobrins::common::EventType EventType{};
    std::int32_t Visits = 0;
    std::int32_t MaxWorkerLevel = 0;

    std::vector<EventRewardsStage> KeyStages;
    GiveEventBonusRewardsData KeyBonus;
    std::vector<EventRewardsStage> CrownStages;
    GiveEventBonusRewardsData CrownBonus;

    platform::numeric::BigInteger CompassesTotal;
    platform::numeric::BigInteger CollectedKeys;
    platform::numeric::BigInteger CollectedCrowns;
    std::int32_t Rating = 0;
    // The crown bracket that holds the place; 0 for none.
    std::int32_t Placement = 0;
    std::int32_t MagicLevel = 0;
    float MagicBonus = 0.0f;
    // Whether the crown rewards are settled (paid by this claim or an earlier one): the caller then
    // closes the rating window and clears the event.
    bool CrownsSettled = false;
};

}  // namespace tobrins::meta::eventrewards
