/*
 * Describes the current client session and keeps the list of session starts in the shared
 * statistics record. StartNewSession fills session_ and startSessionUtc_ and puts a record made
 * from both at the front of that list. History reads the list, leaves out this run's record and
 * limits amounts on copies, while Clear and ClearOldSessionsJustKeepingCurrent shorten it. Session
 * needs a StartNewSession before it, and again after each Clear.
 */
#include "server/SessionClientDataProvider.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "common/ServerTime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/Registry.h"
#include "server/DeviceCreator.h"
#include "server/ISessionPlayerData.h"
#include "server/Int32Saturation.h"
#include "server/StoreName.h"
#include "userdata/IAbTestsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::server {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using userdata::SessionHistoryClientData;
using userdata::SessionHistoryRecord;

const platform::log::FeatureLog& SessionClientDataProviderLog() {
    static const platform::log::FeatureLog log("Authorization");
    return log;
}

// The name of the platform the game runs on, as the server knows platforms.
constexpr const char* kPlatformName = "Linux";

// Changes the amount in place, so it must be given a copy and not the saved record's own amount.
void Saturate(BigInteger& amount, std::string_view name, Int32Saturation& saturation) {
    amount = BigInteger(saturation(amount, name));
}

}  // namespace

SessionClientDataProvider::SessionClientDataProvider(userdata::IStatisticsDataProvider& statistics,
                                                     userdata::IAbTestsDataProvider& abTests,
                                                     ISessionPlayerData& player, std::string graphicsVendor)
    : statistics_(statistics),
      abTests_(abTests),
      player_(player),
      graphicsVendor_(std::move(graphicsVendor)) {}

const userdata::SessionClientData& SessionClientDataProvider::Session() const {
    // Empty before the first StartNewSession and again after Clear.
    if (!session_) {
        throw std::logic_error("Session isn't initialized");
    }
    return *session_;
}

userdata::SessionDebugData& SessionClientDataProvider::SessionDebugData() {
    return statistics_.Statistics().ReadWrite().SessionDebugData;
}

// Pairs the player's figures as they are at the time of the call with the given session; only the
// session part of the snapshot is replaced.
SessionHistoryClientData SessionClientDataProvider::GetSessionHistoryData(
    const userdata::SessionClientData& session) const {
    SessionHistoryClientData snapshot = player_.Snapshot();
    snapshot.SessionData = session;
    return snapshot;
}

void SessionClientDataProvider::StartNewSession() {
    userdata::SessionClientData session;
    // Stored as the number 6, not as the name "google".
    session.Store = Value(static_cast<std::int32_t>(StoreName::google));
    session.Device = DeviceCreator::CreateDevice(graphicsVendor_);
    Value os = Value::MakeObject();
    os.Set("name", kPlatformName);
    os.Set("version", platform::device::DeviceInfo::Current().OperatingSystem());
    session.Os = std::move(os);
    session.CoreBalanceVersion = player_.CoreBalanceVersion();
    session.EventBalanceVersion = player_.EventBalanceVersion();
    const platform::reflect::EnumInfo& groups = platform::reflect::EnumInfoOf<config::AbTestGroup>();
    for (const auto& [test, group] : abTests_.AbTestData().ReadOnly().Tests()) {
        session.TestIds.push_back(test);
        // A group value with no registered name is written as its decimal digits, so an unnamed 7
        // becomes "7" and the test still gets an entry.
        const std::string* name = groups.NameOf(static_cast<std::int64_t>(group));
        session.TestGroups[test] = name != nullptr ? *name : std::to_string(static_cast<std::int64_t>(group));
    }
    // Both members must be set before the record is inserted: the record is built from them, and
    // History later recognises it by this stamp and this session.
    session_ = session;
    startSessionUtc_ = common::ServerTime::CurrentUtc();

    userdata::StatisticsData& statistics = statistics_.Statistics().ReadWrite();
    std::vector<SessionHistoryRecord>& records = statistics.SessionHistory;
    // Inserting at the front keeps the list newest first, which the trimming below, History and
    // ClearOldSessionsJustKeepingCurrent all rely on.
    records.insert(records.begin(), SessionHistoryRecord{startSessionUtc_, GetSessionHistoryData(*session_)});
    const std::size_t before = records.size();
    std::vector<SessionHistoryRecord> kept;
    for (SessionHistoryRecord& record : records) {
        // The new record has age 0 and comes first, so it is kept. A full list of 20 has grown to
        // 21 here, and the last, oldest one falls out. The age test is strict: a record exactly
        // 2,592,000 seconds old is dropped.
        if (kept.size() < MaxHistoryRecords && startSessionUtc_ - record.TimeUtc < MaxHistoryAgeSeconds) {
            kept.push_back(std::move(record));
        }
    }
    records = std::move(kept);
    // The count was taken after the insertion, so a difference means that records were trimmed: 21
    // before and 20 after is one lost start.
    if (records.size() != before) {
        Value data = Value::MakeObject();
        data.Set("data", platform::json::ToDom(statistics.SessionDebugData));
        data.Set("loginCount", statistics.LoginCount);
        SessionClientDataProviderLog().Error(
            "PRUVO2-5064 Sessions history changed. Before: {} After: {} Data: {}", before, records.size(),
            platform::json::Dump(data, platform::json::Formatting::Indented));
    }
}

std::map<std::int32_t, SessionHistoryClientData> SessionClientDataProvider::History() const {
    std::map<std::int32_t, SessionHistoryClientData> history;
    Int32Saturation saturation;
    // Only the first match is left out; a second record with the same stamp and an equal session
    // still counts as history.
    bool skippedCurrent = false;
    for (const SessionHistoryRecord& record : statistics_.Statistics().ReadOnly().SessionHistory) {
        // The record this run's start inserted is the session itself, not its history.
        if (session_ && !skippedCurrent && record.TimeUtc == startSessionUtc_ &&
            record.SessionHistory.SessionData == *session_) {
            skippedCurrent = true;
            continue;
        }
        const std::int32_t key = Int32Saturation::Clamp(record.TimeUtc);
        // Records run newest first, so the first to claim a second is the newest and later ones
        // with that key are passed over.
        if (history.contains(key)) {
            continue;
        }
        // The limits are applied to a copy, so the saved record keeps exact amounts: a Soft of
        // 3,000,000,000 goes out as 2,147,483,647 and stays whole in the statistics.
        SessionHistoryClientData snapshot = record.SessionHistory;
        snapshot.Level = saturation(snapshot.Level, "level");
        snapshot.MagicLevel = saturation(snapshot.MagicLevel, "magicLevel");
        Saturate(snapshot.MagicCurrent, "magicCurrent", saturation);
        Saturate(snapshot.HiddenMagicCurrent, "hiddenMagicCurrent", saturation);
        Saturate(snapshot.Hard, "hard", saturation);
        Saturate(snapshot.Soft, "soft", saturation);
        Saturate(snapshot.Soft2, "soft2", saturation);
        Saturate(snapshot.Jettons, "jettons", saturation);
        Saturate(snapshot.Compass, "compass", saturation);
        history.emplace(key, std::move(snapshot));
    }
    saturation.Log(SessionClientDataProviderLog(), "Session history");
    return history;
}

// Leaves startSessionUtc_ alone, so StartSessionUtc still gives the last start while Session
// throws.
void SessionClientDataProvider::Clear() {
    session_.reset();
    statistics_.Statistics().ReadWrite().SessionHistory.clear();
}

void SessionClientDataProvider::ClearOldSessionsJustKeepingCurrent() {
    std::vector<SessionHistoryRecord>& records = statistics_.Statistics().ReadWrite().SessionHistory;
    // Index 0 is the newest record. The size test also keeps begin() + 1 from being formed on an
    // empty list.
    if (records.size() > 1) {
        records.erase(records.begin() + 1, records.end());
    }
}

}  // namespace tobrins::server
