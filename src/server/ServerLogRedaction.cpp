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
            it = members.erase(it);
            continue;
        }
        if (key == kCredentialsKey) {
            it->second = json::Value::MakeObject();
        } else if (IsOneOf(key, kPayloadKeys)) {
            it->second = json::Value("[not logged]");
        } else {
            Redact(it->second);
        }
        ++it;
    }
}

std::string ServerLogRedaction::RedactText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    try {
        json::Value document = json::Parse(text);
        Redact(document);
        return json::Dump(document, json::Formatting::Indented);
    } catch (const std::exception&) {
        return fmt::format("[{} characters that are not JSON]", text.size());
    }
}

}  // namespace tobrins::server
