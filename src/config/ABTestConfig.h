#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ABTestPlatform.h"
#include "config/AbTestGroup.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A test definition that cannot be used: its groups, tested configs, id or start version do not
// parse, or its weights do not add up to a positive sum.
class ABTestConfigError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One AB test of the application's AB-test config: which configs it varies, how players are spread
// over its groups, and when and for whom it runs.
class ABTestConfig {
public:
    std::string Id;
    bool IsForNewUsersOnly = false;
    // Unix seconds of the server clock.
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    // The lowest main balance version that takes part; empty for any.
    std::string StartBalanceVersion;
    // The group of players outside the test, and the fallback of the draw.
    AbTestGroup DefaultGroup = AbTestGroup::A;
    // Group weights: "A:50,B:50".
    std::string Groups;
    // Comma-separated AB names of the varied configs; absent in the text is no list at all.
    std::optional<std::string> TestedConfigsString;
    // While a live event runs, the event's configs use group A.
    bool IsOnlyForMainGame = false;
    // Install campaign (or campaign group) name to group.
    platform::json::OrderedMap<std::string, AbTestGroup> Campaigns;
    ABTestPlatform Platform = ABTestPlatform::Any;

    // Filled by Initialize; never part of the text.
    platform::json::OrderedMap<AbTestGroup, std::int32_t> GroupDistribution;
    // Upper case.
    std::vector<std::string> TestedConfigs;

    // Parses Groups into GroupDistribution and TestedConfigsString into TestedConfigs. Throws
    // ABTestConfigError, leaving both derived members empty, when the test cannot be used: no id, a
    // group part without ":", an unknown group name, a weight that is no non-negative integer, a
    // group written twice, weights that add up to 0 (or beyond 32 bits), no tested configs, or a
    // start version that is not a version.
    void Initialize();

    // Against the server clock, read at each call.
    bool IsStarted() const;
    bool IsEnded() const;
    bool IsActive() const;

    // The platform the game runs on.
    static ABTestPlatform AbTestPlatform() { return ABTestPlatform::Android; }
    static bool IsPlatformOk(const ABTestConfig& test) {
        return test.Platform == ABTestPlatform::Any || test.Platform == AbTestPlatform();
    }

    // The sum of the weights of GroupDistribution.
    std::int32_t WeightsSum() const;

    static void Describe(platform::reflect::TypeBuilder<ABTestConfig>& type);
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ABTestConfig)
