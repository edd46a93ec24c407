/*
 * Turns the text members of a test definition into group weights and config names, and tells
 * whether the test runs at the current server time. Describe ties the document's keys to the
 * members; Initialize has to run after they are filled, because the two derived members come from
 * it. Its parsers throw ABTestConfigError with messages that begin with "it", "its" or the faulty
 * piece, so the caller that logs them names the test.
 */
#include "config/ABTestConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "common/ServerTime.h"
#include "common/Version.h"
#include "platform/json/JsonAttributes.h"
#include "platform/text/Split.h"

namespace tobrins::config {
namespace {

// The result points into the given text and must not outlive it. The casts are needed because
// isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "A:50, B:30" is cut at the comma, the blank before B is trimmed, and the result maps A to 50 and
// B to 30, with a sum of 80.
platform::json::OrderedMap<AbTestGroup, std::int32_t> ParseDistribution(std::string_view groups) {
    if (Trimmed(groups).empty()) {
        throw ABTestConfigError("it has no groups");
    }
    platform::json::OrderedMap<AbTestGroup, std::int32_t> distribution;
    // Summed in 64 bits, so that weights which fit 32 bits one by one cannot overflow before the
    // limit is checked: 2000000000 twice gives 4000000000, which is rejected below.
    std::int64_t sum = 0;
    for (const std::string_view part : platform::text::Split(groups, ",")) {
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos) {
            throw ABTestConfigError("the group " + Quoted(part) + " has no weight after a \":\"");
        }
        const std::string_view name = Trimmed(part.substr(0, colon));
        const std::string_view weightText = Trimmed(part.substr(colon + 1));
        const std::optional<AbTestGroup> group = TryParseAbTestGroup(name);
        if (!group) {
            throw ABTestConfigError(Quoted(name) + " is no AB-test group");
        }
        std::int32_t weight = 0;
        const auto [end, error] =
            std::from_chars(weightText.data(), weightText.data() + weightText.size(), weight);
        // from_chars stops at the first character that is no digit, so "50%" is caught by the
        // comparison of end. It does read a minus sign, hence the separate test for negative
        // weights.
        if (weightText.empty() || error != std::errc() || end != weightText.data() + weightText.size() ||
            weight < 0) {
            throw ABTestConfigError("the weight " + Quoted(weightText) + " of group " + std::string(name) +
                                    " is no non-negative integer");
        }
        // Without this, insert_or_assign would replace the first weight while the sum counted
        // both.
        if (distribution.contains(*group)) {
            throw ABTestConfigError("the group " + std::string(name) + " is given twice");
        }
        distribution.insert_or_assign(*group, weight);
        sum += weight;
    }
    // A single weight of 0 is fine: "A:0,B:100" keeps A in the distribution with weight 0.
    if (sum <= 0) {
        throw ABTestConfigError("its group weights add up to 0, so no player could be drawn into a group");
    }
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        throw ABTestConfigError("its group weights add up to more than a 32-bit sum");
    }
    return distribution;
}

// " shop, Wheel" becomes "SHOP" and "WHEEL", in the order written. Names are not compared with the
// known configs here.
std::vector<std::string> ParseTestedConfigs(const std::optional<std::string>& testedConfigs) {
    if (!testedConfigs) {
        throw ABTestConfigError("it names no tested configs");
    }
    std::vector<std::string> names;
    for (const std::string_view part : platform::text::Split(*testedConfigs, ",")) {
        std::string name(Trimmed(part));
        for (char& c : name) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

void ABTestConfig::Initialize() {
    // Cleared before the first check, so a repeated call that throws does not leave the results of
    // the earlier one behind.
    GroupDistribution.clear();
    TestedConfigs.clear();
    if (Id.empty()) {
        throw ABTestConfigError("it has no id");
    }
    if (!StartBalanceVersion.empty() && !common::Version::TryParse(StartBalanceVersion)) {
        throw ABTestConfigError("its start balance version " + Quoted(StartBalanceVersion) +
                                " is no version");
    }
    // Both lists are parsed into locals first; if the second parser throws, the distribution from
    // the first is not kept.
    auto distribution = ParseDistribution(Groups);
    auto tested = ParseTestedConfigs(TestedConfigsString);
    GroupDistribution = std::move(distribution);
    TestedConfigs = std::move(tested);
}

bool ABTestConfig::IsStarted() const {
    return StartTime < common::ServerTime::CurrentUtc();
}

bool ABTestConfig::IsEnded() const {
    return EndTime < common::ServerTime::CurrentUtc();
}

bool ABTestConfig::IsActive() const {
    // One reading serves both bounds, so they are judged at the same instant. With StartTime 100
    // and EndTime 200 the test is active from 101 up to and including 200.
    const std::int64_t now = common::ServerTime::CurrentUtc();
    return StartTime < now && now <= EndTime;
}

// Initialize has already limited the sum to 32 bits. Before it has run, the distribution is empty
// and the result is 0.
std::int32_t ABTestConfig::WeightsSum() const {
    std::int32_t sum = 0;
    for (const auto& [group, weight] : GroupDistribution) {
        sum += weight;
    }
    return sum;
}

// The AbTestGroup fields ask for EnumAsName themselves because that enum's description does not
// carry it; ABTestPlatform has it on the type, so Platform needs no addition.
void ABTestConfig::Describe(platform::reflect::TypeBuilder<ABTestConfig>& type) {
    type.Name("ABTestConfig")
        .Field("Id", &ABTestConfig::Id, "id")
        .Field("IsForNewUsersOnly", &ABTestConfig::IsForNewUsersOnly, "isForNewUsersOnly")
        .Field("StartTime", &ABTestConfig::StartTime, "startTime")
        .Field("EndTime", &ABTestConfig::EndTime, "endTime")
        .Field("StartBalanceVersion", &ABTestConfig::StartBalanceVersion, "startBalanceVersion")
        .Field("DefaultGroup", &ABTestConfig::DefaultGroup, "defaultOrWonGroup")
        .With(platform::json::EnumAsName{})
        .Field("Groups", &ABTestConfig::Groups, "groups")
        .Field("TestedConfigsString", &ABTestConfig::TestedConfigsString, "testedConfigs")
        .Field("IsOnlyForMainGame", &ABTestConfig::IsOnlyForMainGame, "isOnlyForMainGame")
        .Field("Campaigns", &ABTestConfig::Campaigns, "campaigns")
        .With(platform::json::EnumAsName{})
        .Field("Platform", &ABTestConfig::Platform, "platform");
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ABTestConfig)
