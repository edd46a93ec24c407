#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "userdata/SessionClientData.h"
#include "userdata/SessionHistoryClientData.h"

namespace tobrins::userdata {
class IAbTestsDataProvider;
class IStatisticsDataProvider;
struct SessionDebugData;
}  // namespace tobrins::userdata

namespace tobrins::server {

class ISessionPlayerData;

// Describes the client session each "game/start" starts, and keeps the starts the server has not
// heard of in the statistics record ("sessionHistoryV2", newest first: at most 20, none 30 days
// old) until a start succeeds. Amounts are kept exact in the record and held at the 32-bit range
// only on the wire, so a large amount never fails a start.
class SessionClientDataProvider {
public:
    static constexpr std::size_t MaxHistoryRecords = 20;
    static constexpr std::int64_t MaxHistoryAgeSeconds = 30LL * 24 * 60 * 60;

    SessionClientDataProvider(userdata::IStatisticsDataProvider& statistics,
                              userdata::IAbTestsDataProvider& abTests, ISessionPlayerData& player,
                              std::string graphicsVendor = {});

    void StartNewSession();

    // Throws std::logic_error "Session isn't initialized" before the first StartNewSession.
    const userdata::SessionClientData& Session() const;
    std::int64_t StartSessionUtc() const { return startSessionUtc_; }

    // The earlier starts to send, by start second (the newest of equal seconds), without this
    // run's own; amounts held at the 32-bit range with one log line.
    std::map<std::int32_t, userdata::SessionHistoryClientData> History() const;

    userdata::SessionDebugData& SessionDebugData();

    userdata::SessionHistoryClientData GetSessionHistoryData(
        const userdata::SessionClientData& session) const;

    // After a successful start: everything is delivered.
    void Clear();
    // After the server's validator refused a start: only the newest record stays.
    void ClearOldSessionsJustKeepingCurrent();

private:
    userdata::IStatisticsDataProvider& statistics_;
    userdata::IAbTestsDataProvider& abTests_;
    ISessionPlayerData& player_;
    std::string graphicsVendor_;
    std::optional<userdata::SessionClientData> session_;
    std::int64_t startSessionUtc_ = 0;
};

}  // namespace tobrins::server
