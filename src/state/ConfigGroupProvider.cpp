/*
 * Finds a player's AB-test group in two stages: it picks the test that covers the config, then
 * looks up the group stored under that test's Id. The main-game-only rule is applied to the picked
 * test alone, so an earlier matching test is not tried in its place.
 */
#include "state/ConfigGroupProvider.h"

#include <algorithm>
#include <cctype>

#include "common/CurrentEvent.h"
#include "platform/log/Logger.h"

namespace tobrins::state {
namespace {

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

}  // namespace

ConfigGroupProvider::ConfigGroupProvider(userdata::IAbTestsDataProvider& abTestsDataProvider,
                                         const GlobalAppConfigsContainer& appConfig)
    : abTestsDataProvider_(abTestsDataProvider), appConfig_(appConfig) {}

config::AbTestGroup ConfigGroupProvider::GetAbTestGroupForConfig(std::string_view configName) const {
    const auto& tests = appConfig_.AbTestConfigs();
    if (tests == nullptr) {
        return config::AbTestGroup::A;
    }
    // The config name is raised to upper case but the entries of TestedConfigs are compared as
    // they stand, so "eventKeyRewards" matches only an entry written "EVENTKEYREWARDS".
    const std::string upperName = UpperCase(configName);
    const config::ABTestConfig* found = nullptr;
    for (const auto& [key, test] : *tests) {
        if (config::ABTestConfig::IsPlatformOk(test) &&
            std::find(test.TestedConfigs.begin(), test.TestedConfigs.end(), upperName) !=
                test.TestedConfigs.end()) {
            found = &test;  // a later test outranks an earlier one
        }
    }
    if (found == nullptr) {
        return config::AbTestGroup::A;
    }
    // The exempt names are matched against the name as passed in, case included, unlike the search
    // above. For them the main-game-only flag and the current mode make no difference.
    if (eventGlobalConfigsNameList_.contains(configName) || !found->IsOnlyForMainGame ||
        common::CurrentEvent::IsMainMode()) {
        const auto& groups = abTestsDataProvider_.AbTestData().ReadOnly().Tests();
        const auto group = groups.find(found->Id);
        if (group != groups.end()) {
            return group->second;
        }
        platform::log::Logger::Warning("ABTEST => Has abTest config {}, but group not assigned!", found->Id);
        return config::AbTestGroup::A;
    }
    platform::log::Logger::Log("ABTEST => Found abTest for config: {}, but test only for Main Game.",
                               found->Id);
    return config::AbTestGroup::A;
}

}  // namespace tobrins::state
