#include "server/ServerContext.h"

#include <string>

#include "platform/json/Json.h"

namespace tobrins::server {

void ServerContext::SetUserId(std::int32_t value) {
    if (value == userId_) {
        return;
    }
    userId_ = value;
    userIdChanged_.OnNext(value);
}

platform::json::Value ServerContext::DiagnosticData() const {
    platform::json::Value data = platform::json::Value::MakeObject();
    data.Set("UserId", userId_);
    data.Set("DataVersion", DataVersion);
    data.Set("Session", platform::json::ToDom(Session));
    data.Set("ConnectionState", static_cast<std::int32_t>(ConnectionState.Value()));
    data.Set("KeysAndCrowns", platform::json::ToDom(KeysAndCrowns.Value()));
    data.Set("HasAuthToken", !AuthToken.empty());
    return data;
}

}  // namespace tobrins::server
