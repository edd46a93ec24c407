#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tobrins::platform::json {
class Value;
}

namespace tobrins::server {

// What of a request or an answer may be logged or kept: access tokens ("at", "destinationAt"),
// login credentials (the members of "platformData"), profile payloads ("files", "mobileData") and
// the ids that sign a device or a player in ("device_id", the "id" of a "device",
// "platform_user_id") are taken out at every depth, whatever the endpoint. A logged text is
// bounded, so that a huge body cannot flood the log.
class ServerLogRedaction {
public:
    // The most of a body that a log line or a diagnostic entry carries.
    static constexpr std::size_t MaxLoggedCharacters = 4096;
    // Beyond this a body is not even read to be redacted: only its length is logged.
    static constexpr std::size_t MaxRedactedCharacters = 1 << 20;

    static void Redact(platform::json::Value& document);
    // The text as indented JSON without those members, bounded as Bounded does; a text that is not
    // JSON, or too long to read, gives a placeholder with its length, since nothing says what it
    // holds.
    static std::string RedactText(std::string_view text);
    // At most MaxLoggedCharacters of the text (cut between characters), with the number of those
    // left out.
    static std::string Bounded(std::string text);
};

}  // namespace tobrins::server
