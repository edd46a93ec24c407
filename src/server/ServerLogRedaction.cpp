/*
 * Strips secrets from JSON before it reaches a log. RedactText parses the text, lets Redact edit
 * the tree in place, then passes the indented dump through Bounded. Cutting comes last, because a
 * body cut first would no longer parse and would end as a placeholder.
 */
#include "server/ServerLogRedaction.h"

#include <array>
#include <exception>

#include <fmt/format.h>

#include "platform/json/Json.h"

namespace tobrins::server {
namespace {

namespace json = platform::json;

constexpr std::array<std::string_view, 2> kTokenKeys{"at", "destinationAt"};
constexpr std::array<std::string_view, 2> kPayloadKeys{"files", "mobileData"};
constexpr std::string_view kCredentialsKey = "platformData";
constexpr std::array<std::string_view, 2> kIdKeys{"device_id", "platform_user_id"};
constexpr std::string_view kDeviceKey = "device";
constexpr std::string_view kDeviceIdKey = "id";
constexpr const char* kNotLogged = "[not logged]";

// Exact, case-sensitive match: "AT" is not taken for "at".
bool IsOneOf(std::string_view key, const auto& keys) {
    for (std::string_view candidate : keys) {
        if (key == candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ServerLogRedaction::Redact(json::Value& document) {
    if (document.IsArray()) {
        for (json::Value& item : document.Items()) {
            Redact(item);
        }
        return;
    }
    if (!document.IsObject()) {
        return;
    }
    auto& members = document.Members();
    for (auto it = members.begin(); it != members.end();) {
        const std::string& key = it->first;
        if (IsOneOf(key, kTokenKeys)) {
            // A token goes with its key. erase returns the next member, so the increment below
            // must be skipped.
            it = members.erase(it);
            continue;
        }
        if (key == kCredentialsKey) {
            // The key stays with an empty object, so a log still shows that credentials were sent.
            it->second = json::Value::MakeObject();
        } else if (IsOneOf(key, kPayloadKeys) || IsOneOf(key, kIdKeys)) {
            it->second = json::Value(kNotLogged);
        } else {
            if (key == kDeviceKey && it->second.IsObject()) {
                if (json::Value* id = it->second.Find(kDeviceIdKey)) {
                    *id = json::Value(kNotLogged);
                }
            }
            Redact(it->second);
        }
        ++it;
    }
}

std::string ServerLogRedaction::RedactText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // Checked before parsing, which bounds the work; exactly 1048576 bytes are still parsed.
    if (text.size() > MaxRedactedCharacters) {
        return fmt::format("[{} characters, too long to log]", text.size());
    }
    try {
        json::Value document = json::Parse(text);
        Redact(document);
        return Bounded(json::Dump(document, json::Formatting::Indented));
    } catch (const std::exception&) {
        return fmt::format("[{} characters that are not JSON]", text.size());
    }
}

std::string ServerLogRedaction::Bounded(std::string text) {
    if (text.size() <= MaxLoggedCharacters) {
        return text;
    }
    std::size_t cut = MaxLoggedCharacters;
    // Never inside a UTF-8 sequence: back to the byte that starts one.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    // With 5000 bytes and a two-byte character starting at 4095, cut drops from 4096 to 4095 and
    // left is 905.
    const std::size_t left = text.size() - cut;
    text.resize(cut);
    text += fmt::format("... [{} more characters not logged]", left);
    return text;
}

}  // namespace tobrins::server
