/*
 * Holds the context's state changes that must be announced or recorded, and its diagnostic dump.
 */
#include "server/ServerContext.h"

#include <string>
#include <utility>

#include "platform/json/Json.h"

namespace tobrins::server {

void ServerContext::SetUserId(std::int32_t value) {
    if (value == userId_) {
        return;
    }
    // Stored before publishing, so a subscriber that calls UserId() sees the new value.
    userId_ = value;
    userIdChanged_.OnNext(value);
}

void ServerContext::ReplaceKeysAndCrowns(server::KeysAndCrowns next, std::int32_t source) {
    // The old score is read before the replacement, and next is read before it is moved from.
    // Going from 120 to 150 with source 1 records {1, 120, 150}; subscribers are notified even
    // when the state is equal.
    const std::int32_t from = KeysAndCrowns.Value().LastEvent.Scores;
    History.ContextDataChange(ScoreUpdate{source, from, next.LastEvent.Scores});
    KeysAndCrowns.SetValueAndForceNotify(std::move(next));
}

std::string ServerContext::DescribeForDiagnostics() const {
    platform::json::Value state = platform::json::Value::MakeObject();
    state.Append("UserId", userId_);
    state.Append("DataVersion", DataVersion);
    state.Append("Session", platform::json::ToDom(Session));
    state.Append("ConnectionState", static_cast<std::int32_t>(ConnectionState.Value()));
    state.Append("KeysAndCrowns", platform::json::ToDom(KeysAndCrowns.Value()));
    // Only the token's presence is written.
    state.Append("HasAuthToken", AuthToken.has_value());
    return platform::json::Dump(state, platform::json::Formatting::Indented);
}

}  // namespace tobrins::server
