#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventBase.h"
#include "common/EventType.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::field {
class Entity;
class Field;
}  // namespace tobrins::field

namespace tobrins::analytics::events {

// One switch between modes: the mode left and the mode entered.
struct EventReloadInfo {
    std::string PrevId;
    common::EventType PrevType = common::EventType::Main;
    std::string NextId;
    common::EventType NextType = common::EventType::Main;
};

// One end-of-event payout.
struct EventRewardsGiven {
    std::string EventId;
    common::EventType Type = common::EventType::Main;
    std::int32_t Visits = 0;
    std::int32_t KeyRewardStages = 0;
    platform::numeric::BigInteger CompassesTotal;
    std::int32_t MaxWorkerLevel = 0;
    // The keys and crowns the event ended with, when the payout spent them before it was announced;
    // none reads the current counts.
    std::optional<platform::numeric::BigInteger> EndedKeys;
    std::optional<platform::numeric::BigInteger> EndedCrowns;
};

// What the live-event analytics read of the game.
struct EventEventsSources {
    platform::reactive::Observable<EventReloadInfo> AfterEventReload;
    platform::reactive::Observable<EventRewardsGiven> RewardsGiven;
    // The crowns an opened chest paid (0 when none).
    platform::reactive::Observable<platform::numeric::BigInteger> ChestCrowns;
    std::function<bool()> IsLevelLoaded;
    std::function<std::string()> MainEventId;
    std::function<std::string()> AvailableEventId;
    std::function<common::EventType()> AvailableEventType;
    std::function<std::int32_t()> Visits;
    std::function<std::int32_t()> StartCoolness;
    std::function<std::int32_t()> EventLevel;
    std::function<std::int32_t()> PlayerLevel;
    std::function<std::int64_t()> EventDurationMinutes;
    // The complexity id of the available event's last rotation; empty when none.
    std::function<std::string()> ComplexityId;
    // The last rotation id of an event type; none (or empty) when there is none.
    std::function<std::optional<std::string>(common::EventType)> RotationId;
    // The variant's name; none without a variant.
    std::function<std::optional<std::string>()> VariantName;
    // The rating as text: null in the main game or when not ready / null when not ready / always.
    std::function<platform::json::Value()> Place;
    std::function<platform::json::Value()> PlaceIfRatingOk;
    std::function<std::string()> PlaceDirect;
    // The rating list the game server last returned; none while no answer is held.
    std::function<std::optional<std::map<std::string, std::int32_t>>()> Ranking;
    std::function<platform::numeric::BigInteger()> Crowns;
    std::function<platform::numeric::BigInteger()> PreviousCrowns;
    std::function<platform::numeric::BigInteger()> Keys;
    // Item analytics name to level of every owned legendary item.
    std::function<std::map<std::string, std::int32_t>()> LegendaryItems;
};

// The life of a live event: entering and leaving it, the end-of-event award, and the keys and
// crown milestones collected on the event field.
class EventEvents final : public AnalyticsEventBase {
public:
    // The crown milestones below 5000, highest first.
    static const std::vector<std::int32_t>& CrownEventThresholds();
    // The highest milestone the count strictly exceeds below 5000, the count rounded down to a
    // multiple of 5000 from there; none for 0.
    static std::optional<platform::numeric::BigInteger> GetCrownsEventThreshold(
        const platform::numeric::BigInteger& current);

    EventEvents(IAnalytics& analytics, field::Field& field, EventEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void AfterEventReload(const EventReloadInfo& reload);
    void OnEventRewardsGive(const EventRewardsGiven& rewards);
    void OnKeyRemoved(const field::Entity& key);
    void SendCrownsGet(std::int32_t sourceType);
    std::string EventDataToAnalytics() const;
    void AddVersionAndDifficulty(AnalyticsEventInfo& info, common::EventType type) const;

    field::Field& field_;
    EventEventsSources sources_;
};

}  // namespace tobrins::analytics::events
