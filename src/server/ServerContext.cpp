#include "server/ServerContext.h"

#include "platform/json/Json.h"

namespace tobrins::server {

std::string ServerContext::DescribeForDiagnostics() const {
    platform::json::Value state = platform::json::Value::MakeObject();
    state.Append("ConnectionState", static_cast<std::int32_t>(ConnectionState));
    state.Append("SessionId", CurrentSessionId());
    state.Append("HasAuthToken", AuthToken.has_value());
    return platform::json::Dump(state, platform::json::Formatting::Indented);
}

}  // namespace tobrins::server
