/*
 * Supplies the derived values of the statistics record, its place on disk and the description of
 * its fields. Live play time is computed on request from the saved total, the session clock and
 * the mark of the last accounting, so code that adds to the total has to move the mark as well.
 * The install version is kept as text and parsed on request, with a fallback for damaged text. The
 * instantiations at the end provide the definitions that the header declares extern.
 */
#include "userdata/StatisticsData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <chrono>
#include <cmath>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

namespace {

using Days = std::chrono::days;

// Both lifetimes convert without loss to the seconds that TimeHistory counts in: 360 days become
// 31,104,000 and 31 days 2,678,400.
constexpr Days PurchasesLifetime{360};
constexpr Days RewardsLifetime{31};

// Ceiling division for any sign of the numerator (the divisor is positive).
std::int64_t DivideRoundingUp(std::int64_t value, std::int64_t divisor) {
    // Integer division truncates toward zero, which already is the ceiling for a negative value,
    // so just a positive remainder adds one: 61 / 60 gives 2, 120 / 60 gives 2 and -61 / 60 gives
    // -1.
    const std::int64_t quotient = value / divisor;
    return value % divisor > 0 ? quotient + 1 : quotient;
}

}  // namespace

// TimeHistory has no default constructor and its lifetime is not among the described fields, so
// each history gets its lifetime here, on new and loaded records alike.
StatisticsData::StatisticsData()
    : PurchasesHistory(PurchasesLifetime),
      OfferwallRewardHistory(RewardsLifetime),
      AdRewardHistory(RewardsLifetime),
      AdWatchRewardHistory(RewardsLifetime) {}

std::filesystem::path StatisticsData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string StatisticsData::FileName() const {
    return std::string(common::Constants::Paths::Data::StatisticsData);
}

const platform::json::JsonSettings& StatisticsData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void StatisticsData::MigratePreviousLoadedAnalytics() {
    using common::AnalyticsName;
    // The names are appended without a look at what the list already holds, so a second call on
    // the same record would list each of them twice.
    for (const AnalyticsName name : {AnalyticsName::AppsFlyer, AnalyticsName::Facebook,
                                     AnalyticsName::Firebase, AnalyticsName::AppMetrica}) {
        PreviousLoadedAnalytics.push_back(name);
    }
}

void StatisticsData::UpdateVersionHistory(const std::string& runningVersion) {
    // The install version goes in first so that it leads an empty history: installed "1.0.0" and
    // running "1.2.0" gives those two in that order. The placeholder is skipped, since it stands
    // for an unknown install.
    if (AppInstallVersion != NoVersion) {
        VersionHistory.try_emplace(AppInstallVersion, false);
    }
    // try_emplace leaves an existing entry and its flag alone, so calling this at each start is
    // harmless, and equal install and running versions make one entry.
    VersionHistory.try_emplace(runningVersion, false);
}

common::Version StatisticsData::AppInstallVersionObject() const {
    if (std::optional<common::Version> version = common::Version::TryParse(AppInstallVersion)) {
        return *version;
    }
    platform::log::Logger::Warning("Statistics> The install version \"{}\" is no version; it is taken as {}",
                                   AppInstallVersion, NoVersion);
    // Dereferenced without a check, so NoVersion must remain a text that TryParse accepts.
    return *common::Version::TryParse(NoVersion);
}

std::int64_t StatisticsData::TotalTimeInGameCurrent_Seconds() const {
    // With 1000 seconds saved, the clock at 130 and the mark at 100, the result is 1030. If the
    // total were raised by those 30 seconds without moving the mark to 130, they would be counted
    // twice. While the mark is 0, the whole session clock is added.
    return TotalTimeInGame + SessionClockSeconds() - lastSavedTimeInSession_;
}

std::int64_t StatisticsData::TotalTimeInGameCurrent_Minutes() const {
    // In integers: a float quotient loses whole minutes once the total passes about 194 days.
    return DivideRoundingUp(TotalTimeInGameCurrent_Seconds(), 60);
}

std::int64_t StatisticsData::SessionClockSeconds() {
    // A started second counts as a full one: 12.1 gives 13, and exactly 12.0 stays 12. Marks
    // compared with this clock should be taken from this method too, so that both sides of the
    // subtraction are rounded alike.
    return static_cast<std::int64_t>(std::ceil(platform::time::FrameClock::Current().RealtimeSinceStartup()));
}

void StatisticsData::Describe(platform::reflect::TypeBuilder<StatisticsData>& type) {
    // A member left out of this chain is unknown to reflection; the two play-time marks are left
    // out because they belong to the current run alone. Some third arguments differ from the
    // member name by more than case, such as "sessionHistoryV2", "sentTiers" and
    // "eventHistoryIDs", so renaming a member is no reason to change them. Version has no stored
    // member behind it and is therefore described through a getter.
    type.Name("StatisticsData")
        .Field("LastGameLaunchUtc", &StatisticsData::LastGameLaunchUtc)
        .Field("VisitedConsecutiveDaysRR", &StatisticsData::VisitedConsecutiveDaysRR)
        .Field("LastNonConsecutiveTimeGamePlayedUtc", &StatisticsData::LastNonConsecutiveTimeGamePlayedUtc)
        .Field("PlayedNonConsecutiveDays", &StatisticsData::PlayedNonConsecutiveDays)
        .Field("Purchases", &StatisticsData::Purchases)
        .Field("TotalUsdSpent", &StatisticsData::TotalUsdSpent)
        .Field("PurchasesHistory", &StatisticsData::PurchasesHistory)
        .Field("OfferwallRewardHistory", &StatisticsData::OfferwallRewardHistory)
        .Field("AdRewardHistory", &StatisticsData::AdRewardHistory)
        .Field("AdWatchRewardHistory", &StatisticsData::AdWatchRewardHistory, "adWatchRewardHistory")
        .Field("AdWatchCounter", &StatisticsData::AdWatchCounter)
        .Field("LoginCount", &StatisticsData::LoginCount)
        .Field("RateUsShowCount", &StatisticsData::RateUsShowCount)
        .Field("TotalTimeInGame", &StatisticsData::TotalTimeInGame)
        .Field("TotalMysteryBookCount", &StatisticsData::TotalMysteryBookCount)
        .Field("TotalTimeInCurrentEvent", &StatisticsData::TotalTimeInCurrentEvent)
        .Field("SpentGemsCount", &StatisticsData::SpentGemsCount, "spentGemsCount")
        .Field("IsNonpayingUser", &StatisticsData::IsNonpayingUser)
        .FormulaReadable()
        .Field("AlreadyRegisteredMoreThanTargetDay", &StatisticsData::AlreadyRegisteredMoreThanTargetDay)
        .Field("PreviousLoadedAnalytics", &StatisticsData::PreviousLoadedAnalytics)
        .Field("IsUserFromDeepLink", &StatisticsData::IsUserFromDeepLink)
        .Field("SentAnalyticsEvents", &StatisticsData::SentAnalyticsEvents, "sentAnalyticsEvents")
        .Field("AppInstallVersion", &StatisticsData::AppInstallVersion, "appInstallVersion")
        .Field("SessionHistory", &StatisticsData::SessionHistory, "sessionHistoryV2")
        .Field("SessionDebugData", &StatisticsData::SessionDebugData, "sessionDebugData")
        .Field("IsGameSaveAnalyticsSent", &StatisticsData::IsGameSaveAnalyticsSent, "isGameSaveAnalyticsSent")
        .Field("GameSaveAnalyticsData", &StatisticsData::GameSaveAnalyticsData, "gameSaveAnalyticsData")
        .Field("SourceCampaign", &StatisticsData::SourceCampaign, "sourceCampaign")
        .Field("LevelsChecked", &StatisticsData::LevelsChecked, "levelsChecked")
        .Field("SentMarketingPricesTiers", &StatisticsData::SentMarketingPricesTiers, "sentTiers")
        .Field("VersionHistory", &StatisticsData::VersionHistory, "versionHistory")
        .Field("StartedEventIDs", &StatisticsData::StartedEventIDs, "eventHistoryIDs")
        .Field("PendingServerLevels", &StatisticsData::PendingServerLevels, "pendingServerLevels")
        .Property("Version", [](const StatisticsData& record) { return record.Version(); });
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::StatisticsData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::StatisticsData>;
