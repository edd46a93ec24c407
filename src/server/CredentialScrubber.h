#pragma once

namespace tobrins::platform::json {
class Value;
}

namespace tobrins::server {

// Takes credentials and profile payloads out of a request or answer before it is logged, kept in
// the history or attached to a failure: the access tokens ("at", "destinationAt"), every member
// of a login's "platformData" (provider tokens and codes, the device key), and the saved files
// of a profile ("files"), which include the player's sign-in record. Works at any depth.
class CredentialScrubber {
public:
    static void Scrub(platform::json::Value& document);
    static platform::json::Value Scrubbed(const platform::json::Value& document);
};

}  // namespace tobrins::server
