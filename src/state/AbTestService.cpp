/*
 * Decides which group the player has in the configured AB tests and records it in the player's AB
 * data. Initialize and Reload run one pass: AssignGroup handles the tests of the config, by
 * install campaign or by a weighted draw, and then recorded tests that are gone from the config
 * are moved to RemovedTests. The record's Tests map holds the group, while CalculatedTests tells a
 * decided group (true) from a default given because the test did not apply (false). After
 * Initialize, updates of the remote configuration re-evaluate the campaign tests alone.
 */
#include "state/AbTestService.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "ads/CampaignsService.h"
#include "common/Version.h"
#include "config/ABTestConfigs.h"
#include "config/EnumName.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Unit.h"
#include "state/GlobalAppConfigsContainer.h"
#include "userdata/GlobalRecords.h"

namespace tobrins::state {
namespace {

using platform::log::Logger;

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

// The test of a record id: the one under that key, else the one with that id.
const config::ABTestConfig* FindTest(const config::ABTestConfigs& tests, const std::string& id) {
    if (const auto found = tests.find(id); found != tests.end()) {
        return &found->second;
    }
    // Groups are recorded under test.Id while the config map has its own keys, so a test whose key
    // differs from its Id is found only by this scan.
    for (const auto& [key, test] : tests) {
        if (test.Id == id) {
            return &test;
        }
    }
    return nullptr;
}

// Turns an unparsable version into an ABTestConfigError whose text starts with the given phrase;
// it is thrown inside the callers' try blocks, so it skips one test and not the pass.
common::Version ParsedVersion(const std::string& text, std::string_view what) {
    const std::optional<common::Version> version = common::Version::TryParse(text);
    if (!version) {
        throw config::ABTestConfigError(std::string(what) + " \"" + text + "\" is no version");
    }
    return *version;
}

}  // namespace

AbTestService::AbTestService(const GlobalAppConfigsContainer& appConfig,
                             userdata::GlobalRecords& globalUserData, ads::CampaignsService& campaigns,
                             config::FirebaseRemoteConfigContainer& firebaseRemoteConfig)
    : appConfig_(appConfig),
      globalUserData_(globalUserData),
      campaigns_(campaigns),
      firebaseRemoteConfig_(firebaseRemoteConfig) {}

AbTestService::~AbTestService() = default;

platform::task::Task<> AbTestService::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    UpdateTestsGroup();
    // Clearing first keeps a repeated Initialize from stacking a second subscription, which would
    // run the handler twice per update.
    disposable_.Clear();
    disposable_.Add(firebaseRemoteConfig_.OnConfigsUpdated().Subscribe(
        [this](const platform::reactive::Unit&) { OnRemoteConfigsUpdated(); }));
    co_return;
}

platform::task::Task<> AbTestService::Reload() {
    UpdateTestsGroup();
    co_return;
}

void AbTestService::Dispose() {
    disposable_.Clear();
}

bool AbTestService::CalculateGroup(const std::string& abTestId, const config::ABTestConfig& test,
                                   config::AbTestGroup& group) {
    // Set before anything can throw or fail, so the caller's group holds the default on every path
    // without a draw.
    group = test.DefaultGroup;
    const std::optional<platform::numeric::BigInteger> id = platform::numeric::BigInteger::TryParse(abTestId);
    if (!id) {
        throw config::ABTestConfigError("the AB id \"" + abTestId + "\" is no number");
    }
    const std::int32_t sum = test.WeightsSum();
    // This also keeps a zero divisor away from the modulo below.
    if (sum <= 0) {
        throw config::ABTestConfigError("its group weights add up to " + std::to_string(sum) +
                                        ", so no player can be drawn into a group");
    }
    const platform::numeric::BigInteger divisor(sum);
    const platform::numeric::BigInteger remainder = *id % divisor;
    const std::int64_t drawn = remainder.ToInt64();
    // With weights 50, 30 and 20 the sum is 100; an id ending in 90 draws 90, the running total
    // goes 50, 80, 100, and 90 < 100 picks the third group.
    std::int64_t runningTotal = 0;
    for (const auto& [candidate, weight] : test.GroupDistribution) {
        runningTotal += weight;
        // The strict comparison gives a weight of 50 exactly the draws 0 to 49, and a group of
        // weight 0 is never picked.
        if (drawn < runningTotal) {
            group = candidate;
            return true;
        }
    }
    Logger::Error("<-- Can't detect group id: {0}. Returning default group {1} for config {2}", abTestId,
                  ToString(test.DefaultGroup), test.Id);
    return false;
}

void AbTestService::UpdateTestsGroup() {
    const std::shared_ptr<config::ABTestConfigs>& tests = appConfig_.AbTestConfigs();
    if (tests == nullptr) {
        // Without the definitions nothing can be told about the player's groups; dropping them as
        // "removed" would lose them.
        Logger::Error("ABTEST => The AB-test config is not loaded; the player's groups stay as they are");
        return;
    }
    for (const auto& [key, test] : *tests) {
        AssignGroup(key, test);
    }

    userdata::AbTestData& record = globalUserData_.AbTestData().ReadWrite();
    // Ids are collected first, because erasing from record.Tests inside the loop would invalidate
    // the iterator that walks it.
    std::vector<std::string> removed;
    for (const auto& [id, group] : record.Tests) {
        if (FindTest(*tests, id) != nullptr) {
            continue;
        }
        if (tests->WasLeftOut(id)) {
            Logger::Log("ABTEST => Test With Id: {} has a broken definition; its group {} stays as it is", id,
                        ToString(group));
        } else {
            removed.push_back(id);
        }
    }
    for (const std::string& id : removed) {
        // The group must be copied before the erase below, since at() would throw once the entry
        // is gone. An older entry in RemovedTests is overwritten.
        record.RemovedTests.insert_or_assign(id, record.Tests.at(id));
        record.Tests.erase(id);
        record.CalculatedTests.erase(id);
        Logger::Log("ABTEST => Test With Id: {} Removed! Cause not in config!", id);
    }
    // AssignGroup changes the record without saving, so this one request covers the assignments
    // and the removals together.
    globalUserData_.AbTestData().RequestSave();
}

void AbTestService::AssignGroup(const std::string& key, const config::ABTestConfig& test) {
    if (!config::ABTestConfig::IsPlatformOk(test)) {
        Logger::Log(
            "ABTestId: Test ignored due to platform mismatch. Id: {0} Key: {1} CurrentPlatform: {2} "
            "TargetPlatform: {3}",
            test.Id, key, config::EnumName::Of(config::ABTestConfig::AbTestPlatform()),
            config::EnumName::Of(test.Platform));
        // A group recorded earlier survives the mismatch: the test is still in the config, so the
        // removal step finds it and leaves it alone.
        return;
    }
    // One broken definition must neither take the other tests down nor stop the start-up: it is
    // left out, and the player's record keeps what it had for it.
    try {
        const bool forUser = IsTestActiveForUser(test);
        const bool active = test.IsActive();
        Logger::Log("ABTestId: {0} IsTestActive: {1} IsTestActiveForUser: {2}", test.Id, BoolText(active),
                    BoolText(forUser));
        userdata::AbTestData& record = globalUserData_.AbTestData().ReadWrite();
        // The default replaces even a group drawn earlier. The false flag lets an ordinary test be
        // drawn once it applies, but for a test meant for new users it is final, because
        // IsTestActiveForUser rejects the player from then on.
        if (!(forUser && active)) {
            record.Tests.insert_or_assign(test.Id, test.DefaultGroup);
            record.CalculatedTests.insert_or_assign(test.Id, false);
            return;
        }
        // Campaign tests branch off before the check for a calculated group, so they are evaluated
        // again on every pass and can change group.
        if (!test.Campaigns.empty()) {
            AssignByCampaigns(test);
            return;
        }
        const auto calculated = record.CalculatedTests.find(test.Id);
        const auto group = record.Tests.find(test.Id);
        // A drawn group is kept as long as the test applies, so changed weights do not move
        // players who already have one.
        if (calculated != record.CalculatedTests.end() && calculated->second && group != record.Tests.end()) {
            Logger::Log("{}{}",
                        fmt::format("ABTEST => Test With Id: {0} Already Active! Group: {1}.\n", test.Id,
                                    ToString(group->second)),
                        "User ABTestID: " + record.AbTestId + ".");
            return;
        }
        AssignByDistribution(test);
    } catch (const std::exception& error) {
        Logger::Error("ABTEST => Test with key {} is skipped: {}", key, error.what());
    }
}

bool AbTestService::IsTestActiveForUser(const config::ABTestConfig& test) const {
    const auto& record = globalUserData_.AbTestData().ReadOnly();
    if (test.IsForNewUsersOnly) {
        // A recorded false means the test once did not apply to this player, who therefore no
        // longer counts as new for it. No entry, or true, goes on to the other conditions.
        const auto calculated = record.CalculatedTests().find(test.Id);
        if (calculated != record.CalculatedTests().end() && !calculated->second) {
            return false;
        }
    }
    bool versionOk = true;
    if (!test.StartBalanceVersion.empty()) {
        const common::Version start = ParsedVersion(test.StartBalanceVersion, "its start balance version");
        const common::Version player =
            ParsedVersion(globalUserData_.GetCurrentCoreBalanceVersion(), "the player's balance version");
        versionOk = player >= start;
    }
    // The player must have registered strictly after the test's start; registering at exactly
    // StartTime is not enough.
    const bool newEnough = !test.IsForNewUsersOnly ||
                           test.StartTime < globalUserData_.FirstEnterData().ReadOnly().RegistrationDate();
    return newEnough && versionOk;
}

void AbTestService::AssignByDistribution(const config::ABTestConfig& test) {
    userdata::AbTestData& record = globalUserData_.AbTestData().ReadWrite();
    config::AbTestGroup group = test.DefaultGroup;
    // The draw comes before both writes, so when it throws the record is unchanged. When it
    // returns false, the default group is stored as calculated.
    CalculateGroup(record.AbTestId, test, group);
    record.Tests.insert_or_assign(test.Id, group);
    record.CalculatedTests.insert_or_assign(test.Id, true);
    Logger::Log("{}{}",
                fmt::format("ABTEST => Test With Id: {0} Activated! Group: {1}.\n", test.Id, ToString(group)),
                "User ABTestID: " + record.AbTestId + ".");
}

void AbTestService::AssignByCampaigns(const config::ABTestConfig& test) {
    std::vector<std::string> names;
    names.reserve(test.Campaigns.size());
    for (const auto& [name, group] : test.Campaigns) {
        names.push_back(name);
    }
    config::AbTestGroup group = test.DefaultGroup;
    std::string match;
    // The campaign service reports the campaign it matched through match, which then selects the
    // group; without a match the default stays.
    if (campaigns_.IsActive(names, match)) {
        if (const auto found = test.Campaigns.find(match); found != test.Campaigns.end()) {
            group = found->second;
        }
    }
    userdata::AbTestData& record = globalUserData_.AbTestData().ReadWrite();
    record.Tests.insert_or_assign(test.Id, group);
    // True even when the default was taken, so a new-users test is not locked out and a later
    // campaign update can still assign a group.
    record.CalculatedTests.insert_or_assign(test.Id, true);
    Logger::Log("{}{}",
                fmt::format("ABTEST => Test With Id: {0} Activated By Campaigns Group! Group: {1}.\n",
                            test.Id, ToString(group)),
                "User ABTestID: " + record.AbTestId + ".");
}

void AbTestService::OnRemoteConfigsUpdated() {
    const std::shared_ptr<config::ABTestConfigs>& tests = appConfig_.AbTestConfigs();
    if (tests == nullptr) {
        return;
    }
    // A copy, because AssignByCampaigns writes to the recorded map while this loop runs. Tests
    // without a record yet are left to UpdateTestsGroup.
    const userdata::AbTestData::GroupMap known = globalUserData_.AbTestData().ReadOnly().Tests();
    for (const auto& [id, group] : known) {
        const config::ABTestConfig* test = FindTest(*tests, id);
        if (test == nullptr || test->Campaigns.empty()) {
            continue;
        }
        try {
            // Unlike AssignGroup, a test that does not apply right now keeps its recorded group
            // here and is not reset to the default.
            if (!config::ABTestConfig::IsPlatformOk(*test) || !test->IsActive() ||
                !IsTestActiveForUser(*test)) {
                continue;
            }
            AssignByCampaigns(*test);
            globalUserData_.AbTestData().RequestSave();
        } catch (const std::exception& error) {
            Logger::Error("ABTEST => Test with id {} is skipped: {}", id, error.what());
        }
    }
}

}  // namespace tobrins::state
