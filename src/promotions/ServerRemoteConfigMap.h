#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/IServerRemoteConfig.h"
#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/StrictReading.h"
#include "platform/log/Logger.h"

namespace tobrins::promotions {

// A promotion config that the game server may override entry by entry: a map keyed by text, in
// the document's order. TSelf is the config class itself; it names itself by `ConfigName` and may
// check a server entry before it is read (`static std::string ServerEntryProblem(const Value&)`,
// empty when the entry is fine).
template <typename TSelf, typename TValue>
class ServerRemoteConfigMap : public platform::json::OrderedMap<std::string, TValue>,
                              public config::IServerRemoteConfig {
public:
    using platform::json::OrderedMap<std::string, TValue>::OrderedMap;

    bool MergeAsNew(const config::IServerRemoteConfig& other,
                    std::shared_ptr<config::IServerRemoteConfig>& newConfig) const override {
        newConfig.reset();
        const auto* same = dynamic_cast<const TSelf*>(&other);
        if (same == nullptr) {
            return false;
        }
        // A copy through the document form, so nothing of the copy is shared with this object.
        std::optional<TSelf> copy = platform::json::FromJson<TSelf>(platform::json::ToJson(Self()));
        auto merged = std::make_shared<TSelf>(copy ? std::move(*copy) : TSelf{});
        merged->Merge(*same);
        newConfig = std::move(merged);
        return true;
    }

    void Merge(const config::IServerRemoteConfig& other) override {
        const auto* same = dynamic_cast<const TSelf*>(&other);
        if (same == nullptr || same == &Self()) {
            return;
        }
        for (const auto& [key, value] : *same) {
            this->insert_or_assign(key, value);
        }
    }

    void Update(const config::IServerRemoteConfig& other) override {
        const auto* same = dynamic_cast<const TSelf*>(&other);
        if (same == nullptr || same == &Self()) {
            return;
        }
        this->clear();
        Merge(other);
    }

    platform::json::Value ToJsonValue() const override { return platform::json::ToDom(Self()); }

    // The server's document, entry by entry: an entry that fails the config's check or cannot be
    // read as a whole (a value of the wrong type) is left out with an error, and the others are
    // read. A document that is no map of entries throws.
    void PopulateFromJson(const platform::json::Value& document) override {
        if (!document.IsObject()) {
            throw platform::json::JsonError("the config is a map of entries by key; the document is " +
                                            std::string(platform::json::ToString(document.GetKind())));
        }
        for (const auto& [key, member] : document.Members()) {
            // Named apart from the binding, which a requires-expression may not name in Clang 14.
            const platform::json::Value& entry = member;
            std::string problem;
            if constexpr (requires { TSelf::ServerEntryProblem(entry); }) {
                problem = TSelf::ServerEntryProblem(entry);
            }
            if (problem.empty()) {
                try {
                    const platform::json::StrictReading strict;
                    TValue value{};
                    platform::json::PopulateObject(entry, value);
                    this->insert_or_assign(key, std::move(value));
                    continue;
                } catch (const std::exception& error) {
                    problem = error.what();
                }
            }
            platform::log::Logger::Error(
                "ServerRemoteConfigs> Entry \"{}\" of the server's {} is dropped: {}", key, TSelf::ConfigName,
                problem);
        }
    }

private:
    const TSelf& Self() const { return static_cast<const TSelf&>(*this); }
};

}  // namespace tobrins::promotions
