/*
 * Builds the request that starts a keys-and-crowns event. CreateRequest reads the player's data
 * once, sums a score from the events before the current one, reports a total above MaxScores, and
 * fills the request with the capped score, the magic points and the difficulty. A missing rotation
 * or an unusable difficulty is logged, and the request is still built.
 */
#include "server/KeysAndCrownsStartTransaction.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"
#include "server/Int32Saturation.h"

namespace tobrins::server {
namespace {

const platform::log::FeatureLog& KeysAndCrownsStartTransactionLog() {
    static const platform::log::FeatureLog log("KeysAndCrowns");
    return log;
}

// How many events before the current one count towards the score.
constexpr std::size_t kScoredEvents = 3;

}  // namespace

void KeysAndCrownsStartRequest::Describe(platform::reflect::TypeBuilder<KeysAndCrownsStartRequest>& type) {
    type.Name("KeysAndCrownsStartRequest")
        .Field("BalanceId", &KeysAndCrownsStartRequest::BalanceId, "balanceId")
        .Field("EventId", &KeysAndCrownsStartRequest::EventId, "eventId")
        .Field("RotationId", &KeysAndCrownsStartRequest::RotationId, "rotationId")
        .Field("Difficulty", &KeysAndCrownsStartRequest::Difficulty, "difficulty")
        .Field("EventParams", &KeysAndCrownsStartRequest::EventParams, "params");
}

// Gives the score of the lowest threshold that is not below the rating, which is why a copy is
// sorted first. With the pairs {10, 20} and {1, 30}, a rating of 4 gives 20, and a rating of 11
// lies past both and gives 0.
std::int32_t KeysAndCrownsStartTransaction::EventRatingToScore(
    std::int64_t rating, const config::EventRatingScoresConfig& scores) {
    std::vector<std::pair<std::int32_t, std::int32_t>> ordered(scores.begin(), scores.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [threshold, score] : ordered) {
        if (threshold >= rating) {
            return score;
        }
    }
    return 0;
}

// Sums at most the three entries just before the current event. With five entries and the current
// one at index 4, indexes 1 to 3 count. If the event is not in the history, the last three entries
// count; with nothing before it the total is 0.
std::int64_t KeysAndCrownsStartTransaction::GetScore(
    std::string_view currentEventId, const std::vector<userdata::EventRatingHistoryEntry>& ratingHistory,
    const config::EventRatingScoresConfig& scores) {
    auto end = std::find_if(
        ratingHistory.begin(), ratingHistory.end(),
        [&](const userdata::EventRatingHistoryEntry& entry) { return entry.Key == currentEventId; });
    // The distance is checked before subtracting, because moving an iterator to before begin() is
    // undefined behaviour.
    auto begin = std::distance(ratingHistory.begin(), end) > static_cast<std::ptrdiff_t>(kScoredEvents)
                     ? end - static_cast<std::ptrdiff_t>(kScoredEvents)
                     : ratingHistory.begin();
    std::int64_t total = 0;
    for (auto it = begin; it != end; ++it) {
        total += EventRatingToScore(it->Value, scores);
    }
    return total;
}

// Reports and nothing more: the score is not changed here, and CreateRequest applies the cap
// itself.
void KeysAndCrownsStartTransaction::ValidateRatingHistory(
    std::int64_t score, const std::vector<userdata::EventRatingHistoryEntry>& ratingHistory) {
    if (score <= MaxScores) {
        return;
    }
    std::vector<std::string> pairs;
    for (const userdata::EventRatingHistoryEntry& entry : ratingHistory) {
        pairs.push_back(fmt::format("{}: {}", entry.Key, entry.Value));
    }
    common::ErrorData error;
    error.Group = "PRUVO2-3726 Events history error";
    error.Reason = fmt::format("Scores: {} History: [{}]", score, fmt::join(pairs, ", "));
    KeysAndCrownsStartTransactionLog().Error("{}: {}", error.Group, error.Reason);
    // Without a current reporter the log line above is the only trace.
    if (common::ErrorReporter* reporter = common::ErrorReporter::Current()) {
        reporter->ReportError(error);
    }
}

EventDifficulty KeysAndCrownsStartTransaction::GetEventDifficulty(
    const std::optional<config::EventVariantConfig>& variant) {
    if (!variant) {
        throw std::invalid_argument("Can't get event difficulty. Variant is null");
    }
    const std::string name = variant->LevelConfigName.value_or("");
    if (const std::optional<EventDifficulty> difficulty = EventDifficultyFromLevelConfigName(name)) {
        return *difficulty;
    }
    throw std::invalid_argument("Can't convert level difficulty to event difficulty. LevelConfigName:" +
                                name);
}

// A missing variant or an unknown level config name becomes Default plus a log entry, so neither
// aborts CreateRequest.
EventDifficulty KeysAndCrownsStartTransaction::GetEventDifficultySafe(
    const std::optional<config::EventVariantConfig>& variant) {
    try {
        return GetEventDifficulty(variant);
    } catch (const std::exception& error) {
        KeysAndCrownsStartTransactionLog().Exception(error);
        return EventDifficulty::Default;
    }
}

KeysAndCrownsStartRequest KeysAndCrownsStartTransaction::CreateRequest() const {
    const KeysAndCrownsStartData data = source_.Read();
    // Not fatal: the request goes on with RotationId unset.
    if (!data.RotationId) {
        KeysAndCrownsStartTransactionLog().Error(
            "Can't get rotation for event type \"{}\"[Debug Data] Balance Data: {}[Debug Data] IsMainMode: "
            "{}[Debug "
            "Data] Rotation Data: {}",
            data.EventTypeName, data.BalanceDataJson, data.IsMainMode, data.RotationDataJson);
    }
    const std::int64_t score = GetScore(data.EventId, data.RatingHistory, data.ScoresConfig);
    // Runs on the total before the cap below, so the report shows the full number.
    ValidateRatingHistory(score, data.RatingHistory);

    KeysAndCrownsStartRequest request;
    request.BalanceId = data.BalanceId;
    request.EventId = data.EventId;
    request.RotationId = data.RotationId;
    request.Difficulty = GetEventDifficultySafe(data.Variant);
    Int32Saturation held;
    request.EventParams.Magic = held(data.MagicPoints, "magic");
    held.Log(KeysAndCrownsStartTransactionLog(), "Keys-and-crowns start");
    // The cap is applied in 64 bits, before the narrowing cast, which could otherwise turn a large
    // total into a different number.
    request.EventParams.Scores = static_cast<std::int32_t>(std::min<std::int64_t>(score, MaxScores));
    return request;
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::KeysAndCrownsStartRequest)
