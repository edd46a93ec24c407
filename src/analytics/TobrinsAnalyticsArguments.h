/*
 * Carries a shared, read-only analytics configuration as a record that can be cloned, compared,
 * hashed and printed through its base class. Identity of the configuration object, not its
 * content, decides equality and hash.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/AnalyticsConfig.h"
#include "common/InitialArguments.h"

namespace tobrins::analytics {

// The analytics configuration handed to a set-up; records with the same configuration object
// are equal.
class TobrinsAnalyticsArguments final : public common::InitialArguments {
public:
    explicit TobrinsAnalyticsArguments(std::shared_ptr<const AnalyticsConfig> config)
        : Config(std::move(config)) {}
    TobrinsAnalyticsArguments(const TobrinsAnalyticsArguments&) = default;

    std::shared_ptr<const AnalyticsConfig> Config;

    // The clone shares the same configuration object, so it equals its source.
    std::unique_ptr<common::InitialArguments> Clone() const override {
        return std::make_unique<TobrinsAnalyticsArguments>(*this);
    }

protected:
    std::string_view RecordName() const override { return "TobrinsAnalyticsArguments"; }
    // Compares pointers: two separate configurations with the same content are unequal, and two
    // nulls are equal. The cast requires other to be of this type.
    bool MembersEqual(const common::InitialArguments& other) const override {
        return Config == static_cast<const TobrinsAnalyticsArguments&>(other).Config;
    }
    // Hashes the address to agree with MembersEqual; hashing the content would also need equality
    // by content.
    void HashMembers(std::size_t& seed) const override {
        CombineHash(seed, std::hash<const AnalyticsConfig*>{}(Config.get()));
    }
    bool PrintMembers(std::string& text) const override {
        text += Config != nullptr ? "Config = AnalyticsConfig" : "Config = null";
        return true;
    }
};

}  // namespace tobrins::analytics
