/*
 * Reports a live event's course: entering and leaving it, its final rewards, keys taken and crown
 * milestones passed. Signals come from the scene sources and from entities removed from the field,
 * and Subscribe routes them to the handlers. Crowns from the field and from chests meet in
 * SendCrownsGet, which sends only when a threshold was crossed. The id and segment of the last
 * opening are held in function statics, so that the closing event can repeat them.
 */
#include "analytics/events/EventEvents.h"

#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "common/BigIntExtensions.h"
#include "field/Crown.h"
#include "field/Field.h"
#include "field/Key.h"
#include "field/ResourceSource.h"

namespace tobrins::analytics::events {

namespace {

// Copies the map into a JSON object; std::map iterates by key, so the members come out sorted. An
// empty map gives an empty object, not null.
platform::json::Value EventEventsMap(const std::map<std::string, std::int32_t>& values) {
    platform::json::Value map = platform::json::Value::MakeObject();
    for (const auto& [key, value] : values) {
        map.Members().emplace_back(key, value);
    }
    return map;
}

// Gives the number sent as the crown's "type": 1 and 2 for the two rock sources, -1 for other
// field sources. Chests do not pass through here and use 3.
std::int32_t EventEventsCrownSource(field::ResourceSource source) {
    switch (source) {
        case field::ResourceSource::Rock:
            return 1;
        case field::ResourceSource::ResourceInRock:
            return 2;
        default:
            return -1;
    }
}

constexpr std::int32_t kEventEventsChestSource = 3;

}  // namespace

// The order must stay descending, because GetCrownsEventThreshold takes the first entry below the
// balance.
const std::vector<std::int32_t>& EventEvents::CrownEventThresholds() {
    static const std::vector<std::int32_t> thresholds{4000, 3000, 2500, 2000, 1500, 1000,
                                                      500,  400,  300,  200,  100,  0};
    return thresholds;
}

// Finds the milestone that belongs to a crown balance, whether or not it was just reached;
// SendCrownsGet checks that against the previous balance. A balance of zero or less has none.
std::optional<platform::numeric::BigInteger> EventEvents::GetCrownsEventThreshold(
    const platform::numeric::BigInteger& current) {
    if (current >= 5000) {
        // From 5000 on, milestones are the multiples of 5000: 12300 less its remainder 2300 gives
        // 10000.
        return current - current % 5000;
    }
    for (const std::int32_t threshold : CrownEventThresholds()) {
        // Below 5000 the table decides: 2600 is not above 4000 or 3000 but is above 2500, so 2500
        // is returned.
        if (current > threshold) {
            return platform::numeric::BigInteger(threshold);
        }
    }
    return std::nullopt;
}

EventEvents::EventEvents(IAnalytics& analytics, field::Field& field, EventEventsSources sources)
    : AnalyticsEventBase(analytics, "EventEvents"), field_(field), sources_(std::move(sources)) {}

void EventEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.AfterEventReload.Subscribe([this](const EventReloadInfo& reload) {
        Guard("AfterEventReload", [&] { AfterEventReload(reload); });
    }));
    disposable.Add(sources_.RewardsGiven.Subscribe([this](const EventRewardsGiven& rewards) {
        Guard("OnEventRewardsGive", [&] { OnEventRewardsGive(rewards); });
    }));
    disposable.Add(field_.EntityRemoveStream().Subscribe([this](const field::Field::Removal& removal) {
        const auto& entity = removal.first;
        // Removals without an entity, or while no level is loaded, are not reported.
        if (entity == nullptr || !sources_.IsLevelLoaded()) {
            return;
        }
        if (dynamic_cast<const field::Key*>(entity.get()) != nullptr) {
            Guard("OnKeyRemoved", [&] { OnKeyRemoved(*entity); });
        } else if (const auto* crown = dynamic_cast<const field::Crown*>(entity.get())) {
            // The crown supplies just its source here; the amounts are read from the sources in
            // SendCrownsGet.
            Guard("OnCrownRemoved", [&] { SendCrownsGet(EventEventsCrownSource(crown->Source())); });
        }
    }));
    disposable.Add(sources_.ChestCrowns.Subscribe([this](const platform::numeric::BigInteger& crowns) {
        // A chest that gave no crowns cannot have moved the balance, so it is passed over.
        if (crowns != 0) {
            Guard("OnChestOpen", [&] { SendCrownsGet(kEventEventsChestSource); });
        }
    }));
}

std::string EventEvents::EventDataToAnalytics() const {
    // Joins event and visit so that repeated visits stay apart: id "abc" on visit 3 gives "abc#3".
    return fmt::format("{}#{}", sources_.AvailableEventId(), sources_.Visits());
}

// Both parameters are left out when unknown, not sent empty. The type is passed in because on
// closing the rotation wanted is that of the event being left.
void EventEvents::AddVersionAndDifficulty(AnalyticsEventInfo& info, common::EventType type) const {
    if (const auto version = sources_.RotationId(type); version && !version->empty()) {
        info.Parameters.insert_or_assign("version", *version);
    }
    if (const auto difficulty = sources_.VariantName()) {
        info.Parameters.insert_or_assign("difficulty", *difficulty);
    }
}

void EventEvents::AfterEventReload(const EventReloadInfo& reload) {
    // The id and segment of the last opening live for the run: the scene that leaves the event is
    // not the one that entered it.
    static std::optional<std::string> openId;
    static std::int32_t openSegment = 0;
    // Moving to the main event's id means a live event is being left; another id means one is
    // being entered.
    const bool closing = reload.NextId == sources_.MainEventId();
    platform::json::Value place;
    if (closing) {
        place = sources_.PlaceIfRatingOk();
    } else {
        // Stored on opening because by closing time the available event and its visit count may no
        // longer be those of the run that ends.
        openId = EventDataToAnalytics();
        openSegment = sources_.StartCoolness();
        place = sources_.Place();
    }
    AnalyticsEventInfo info(
        closing ? "event_close" : "event_open",
        closing ? AnalyticsEventInfo::NonAppMetricaAnalytics() : AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    // If no opening was seen since the program started, the id goes as a null value and the
    // segment as 0.
    parameters.insert_or_assign("id", openId ? platform::json::Value(*openId) : platform::json::Value());
    parameters.insert_or_assign("event_duration", sources_.EventDurationMinutes());
    parameters.insert_or_assign("segment", openSegment);
    parameters.insert_or_assign("place", std::move(place));
    parameters.insert_or_assign("crown_current", sources_.Crowns());
    parameters.insert_or_assign("key_current", sources_.Keys());
    if (!closing) {
        if (const std::string complexity = sources_.ComplexityId(); !complexity.empty()) {
            parameters.insert_or_assign("difficulty_id", complexity);
        }
    }
    // On closing, the next type is already the main mode, so the live event is the previous one.
    AddVersionAndDifficulty(info, closing ? reload.PrevType : reload.NextType);
    if (!closing) {
        parameters.insert_or_assign("legendary_cards", EventEventsMap(sources_.LegendaryItems()));
    }
    Send(info);
}

void EventEvents::OnEventRewardsGive(const EventRewardsGiven& rewards) {
    AnalyticsEventInfo info("event_award", AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    // The id is built from the reward data, not by EventDataToAnalytics, so it names the event
    // that was rewarded even if another is available now.
    parameters.insert_or_assign("id", fmt::format("{}#{}", rewards.EventId, rewards.Visits));
    parameters.insert_or_assign("place", sources_.PlaceDirect());
    parameters.insert_or_assign("amount", rewards.KeyRewardStages);
    parameters.insert_or_assign("tobrin_level", rewards.MaxWorkerLevel);
    parameters.insert_or_assign("event_duration", sources_.EventDurationMinutes());
    parameters.insert_or_assign("segment", sources_.StartCoolness());
    parameters.insert_or_assign("difficulty_id", sources_.ComplexityId());
    // Without a server answer there is no list yet: an empty one is sent.
    parameters.insert_or_assign(
        "ranking", EventEventsMap(sources_.Ranking().value_or(std::map<std::string, std::int32_t>{})));
    // The source counts levels from 0, the event from 1: index 4 is sent as 5.
    parameters.insert_or_assign("level", sources_.EventLevel() + 1);
    // The balance stored at the event's end is preferred when the reward data has one, even if it
    // is zero; the current balance is just the fallback. Keys below follow the same rule.
    parameters.insert_or_assign("crown_current",
                                rewards.EndedCrowns ? *rewards.EndedCrowns : sources_.Crowns());
    parameters.insert_or_assign("key_current", rewards.EndedKeys ? *rewards.EndedKeys : sources_.Keys());
    parameters.insert_or_assign("legendary_cards", EventEventsMap(sources_.LegendaryItems()));
    parameters.insert_or_assign("compass", rewards.CompassesTotal);
    AddVersionAndDifficulty(info, rewards.Type);
    Send(info);
}

void EventEvents::OnKeyRemoved(const field::Entity& key) {
    AnalyticsEventInfo info("key_get", AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("id", EventDataToAnalytics());
    parameters.insert_or_assign(
        "amount", common::BigIntExtensions::ToReadable(static_cast<const field::Key&>(key).Value()));
    parameters.insert_or_assign("segment", sources_.StartCoolness());
    parameters.insert_or_assign("place", sources_.Place());
    parameters.insert_or_assign("level", sources_.PlayerLevel());
    parameters.insert_or_assign("crown_current", sources_.Crowns());
    parameters.insert_or_assign("key_current", sources_.Keys());
    AddVersionAndDifficulty(info, sources_.AvailableEventType());
    Send(info);
}

// Sends at most one event per change, for the highest milestone reached. It depends on
// PreviousCrowns still holding the balance from before the change.
void EventEvents::SendCrownsGet(std::int32_t sourceType) {
    const platform::numeric::BigInteger previous = sources_.PreviousCrowns();
    const platform::numeric::BigInteger current = sources_.Crowns();
    const auto threshold = GetCrownsEventThreshold(current);
    // The milestone must lie above the old balance and not above the new one. From 900 to 2600
    // gives 2500, without separate events for 1000, 1500 or 2000; from 2600 to 2900 gives 2500
    // again, which is not above 2600, so nothing is sent.
    if (!threshold || !(previous < *threshold && *threshold <= current)) {
        return;
    }
    AnalyticsEventInfo info("crowns_get", AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("id", EventDataToAnalytics());
    parameters.insert_or_assign("type", sourceType);
    // The amount is the milestone and crown_current the true balance: 2500 and 2600 in a jump from
    // 900 to 2600.
    parameters.insert_or_assign("amount", *threshold);
    parameters.insert_or_assign("segment", sources_.StartCoolness());
    parameters.insert_or_assign("place", sources_.Place());
    parameters.insert_or_assign("level", sources_.PlayerLevel());
    parameters.insert_or_assign("crown_current", current);
    parameters.insert_or_assign("key_current", sources_.Keys());
    AddVersionAndDifficulty(info, sources_.AvailableEventType());
    Send(info);
}

}  // namespace tobrins::analytics::events
