#pragma once

#include <string>
#include <string_view>

namespace tobrins::platform::json {
class Value;
}

namespace tobrins::server {

// What of a request or an answer may be logged or kept: access tokens ("at", "destinationAt"),
// login credentials (the members of "platformData") and profile payloads ("files", "mobileData")
// are taken out at every depth, whatever the endpoint.
class ServerLogRedaction {
public:
    static void Redact(platform::json::Value& document);
    // The text as indented JSON without those members; a text that is not JSON gives a placeholder
    // with its length, since nothing says what it holds.
    static std::string RedactText(std::string_view text);
};

}  // namespace tobrins::server
