#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/EventRatingScoresConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/EventDifficulty.h"
#include "server/EventParams.h"
#include "server/KeysAndCrownsBaseResponse.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "userdata/EventData.h"

namespace tobrins::server {

struct KeysAndCrownsStartRequest : TobrinsServerRequest {
    KeysAndCrownsStartRequest() : TobrinsServerRequest(Endpoints::KeysAndCrownsStart) {}

    std::string BalanceId;
    std::string EventId;
    std::optional<std::string> RotationId;
    EventDifficulty Difficulty = EventDifficulty::Default;
    server::EventParams EventParams;

    static void Describe(platform::reflect::TypeBuilder<KeysAndCrownsStartRequest>& type);
};

// What a start reads of the live events and the player's records, gathered by the rating client.
struct KeysAndCrownsStartData {
    // The current event balance version of the balance-version record.
    std::string BalanceId;
    // The available event's id and its type's name.
    std::string EventId;
    std::string EventTypeName;
    // The rotation id of the event type; none when the rotation record has none.
    std::optional<std::string> RotationId;
    // For the log line of a missing rotation: both records as indented JSON.
    std::string BalanceDataJson;
    std::string RotationDataJson;
    bool IsMainMode = true;
    // The event record's difficulty variant (none before one is chosen) and rating history.
    std::optional<config::EventVariantConfig> Variant;
    std::vector<userdata::EventRatingHistoryEntry> RatingHistory;
    platform::numeric::BigInteger MagicPoints{0};
    config::EventRatingScoresConfig ScoresConfig;
};

class IKeysAndCrownsStartSource {
public:
    virtual ~IKeysAndCrownsStartSource() = default;

    virtual KeysAndCrownsStartData Read() const = 0;
};

// Starts the player's current event on the rating server, with the score of the last three earlier
// events (at most 3000).
class KeysAndCrownsStartTransaction final
    : public ServerTransaction<KeysAndCrownsStartRequest, KeysAndCrownsResponse> {
public:
    static constexpr std::int32_t MaxScores = 3000;

    KeysAndCrownsStartTransaction(const IKeysAndCrownsStartSource& source, TobrinsServer& server,
                                  ServerContext& context)
        : ServerTransaction(server, context), source_(source) {}

    KeysAndCrownsStartRequest CreateRequest() const override;

    // The scores of the last three events before the current one in the history.
    static std::int64_t GetScore(std::string_view currentEventId,
                                 const std::vector<userdata::EventRatingHistoryEntry>& ratingHistory,
                                 const config::EventRatingScoresConfig& scores);
    // The score of the first threshold (ascending) at or above the rating; 0 above them all.
    static std::int32_t EventRatingToScore(std::int64_t rating,
                                           const config::EventRatingScoresConfig& scores);
    // A score over 3000 is reported to analytics (the request still goes, with 3000).
    static void ValidateRatingHistory(std::int64_t score,
                                      const std::vector<userdata::EventRatingHistoryEntry>& ratingHistory);
    // Throws for a missing variant or a level-config name that names no difficulty.
    static EventDifficulty GetEventDifficulty(const std::optional<config::EventVariantConfig>& variant);
    // As GetEventDifficulty, a failure logged as an exception and answered with Default.
    static EventDifficulty GetEventDifficultySafe(const std::optional<config::EventVariantConfig>& variant);

private:
    const IKeysAndCrownsStartSource& source_;
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::KeysAndCrownsStartRequest)
