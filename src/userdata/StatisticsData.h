#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/AnalyticsName.h"
#include "common/Version.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/GameSaveAnalyticsData.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/SessionDebugData.h"
#include "userdata/SessionHistoryRecord.h"
#include "userdata/TimeHistory.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {

// The player's lifetime statistics and the memory of one-time actions ("statistics.json" in the
// global directory). Each member has its writers in the feature named with it.
//
// The record is its own read-only view (seen const): the containers and their tests read its
// stored members directly. The two play-time marks of the current run, which belong to the view
// rather than to the saved state, are therefore kept here, unsaved: a load makes a new record, so
// they are 0 after every load, as a new view's would be.
class StatisticsData final : public SavedRecord, public IMigratable {
public:
    static constexpr std::string_view NoVersion = "0.0.0";

    StatisticsData();

    std::int64_t LastGameLaunchUtc = 0;
    // Consecutive calendar days with a launch; -1 once the streak was broken.
    std::int32_t VisitedConsecutiveDaysRR = 0;
    std::int64_t LastNonConsecutiveTimeGamePlayedUtc = 0;
    std::int32_t PlayedNonConsecutiveDays = 1;
    std::int32_t Purchases = 0;
    // Single precision, as it always was; the exact sum is the purchase ledger's.
    float TotalUsdSpent = 0.0f;
    TimeHistory PurchasesHistory;
    TimeHistory OfferwallRewardHistory;
    TimeHistory AdRewardHistory;
    TimeHistory AdWatchRewardHistory;
    std::int32_t AdWatchCounter = 0;
    // Starts of the game; one more at every load of the global records.
    std::int32_t LoginCount = 0;
    std::int32_t RateUsShowCount = 0;
    // Seconds over all runs.
    std::int64_t TotalTimeInGame = 0;
    // The mystery pages' lifetime count minus one as last reported; -1 until then.
    platform::numeric::BigInteger TotalMysteryBookCount{-1};
    // Seconds in the running live event.
    std::int64_t TotalTimeInCurrentEvent = 0;
    std::int64_t SpentGemsCount = 0;
    // -1 not evaluated yet, 1 a non-paying player, 0 otherwise.
    std::int32_t IsNonpayingUser = -1;
    bool AlreadyRegisteredMoreThanTargetDay = false;
    std::vector<common::AnalyticsName> PreviousLoadedAnalytics;
    bool IsUserFromDeepLink = false;
    std::vector<std::string> SentAnalyticsEvents;
    // The application version of the first start.
    std::string AppInstallVersion{NoVersion};
    // Newest first.
    std::vector<userdata::SessionHistoryRecord> SessionHistory;
    userdata::SessionDebugData SessionDebugData;
    bool IsGameSaveAnalyticsSent = false;
    std::optional<userdata::GameSaveAnalyticsData> GameSaveAnalyticsData;
    std::string SourceCampaign;
    bool LevelsChecked = false;
    std::vector<std::string> SentMarketingPricesTiers;
    // The application versions seen, in the order first seen.
    platform::json::OrderedMap<std::string, bool> VersionHistory;
    std::vector<std::string> StartedEventIDs;
    // Level milestones handed to the game server's attribution copy and not yet accepted by it,
    // oldest first.
    std::vector<std::int32_t> PendingServerLevels;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // For players from before the list was kept: the back ends every such player had loaded.
    void MigratePreviousLoadedAnalytics();
    // Notes the install version (when known) and the running version, each once.
    void UpdateVersionHistory(const std::string& runningVersion);

    // The install version as a version; a text that is none (a damaged file) is logged and read
    // as "0.0.0".
    common::Version AppInstallVersionObject() const;
    // Install-source data waits to go with the next profile save.
    bool IsAnalyticsReady() const { return !IsGameSaveAnalyticsSent && GameSaveAnalyticsData.has_value(); }

    // The session clock at the last accounting of play time in this run. Setting them changes no
    // saved member, so it does not mark the record for saving.
    std::int64_t LastSavedTimeInSession() const { return lastSavedTimeInSession_; }
    void SetLastSavedTimeInSession(std::int64_t value) const { lastSavedTimeInSession_ = value; }
    std::int64_t LastSavedTimeInEventSession() const { return lastSavedTimeInEventSession_; }
    void SetLastSavedTimeInEventSession(std::int64_t value) const { lastSavedTimeInEventSession_ = value; }

    // Play time over all runs, including the part of this run not yet accounted.
    std::int64_t TotalTimeInGameCurrent_Seconds() const;
    // The same in whole minutes, rounded up.
    std::int64_t TotalTimeInGameCurrent_Minutes() const;

    // Whole seconds since the application started, by the frame clock, rounded up.
    static std::int64_t SessionClockSeconds();

    static void Describe(platform::reflect::TypeBuilder<StatisticsData>& type);

private:
    mutable std::int64_t lastSavedTimeInSession_ = 0;
    mutable std::int64_t lastSavedTimeInEventSession_ = 0;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::StatisticsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::StatisticsData>;
