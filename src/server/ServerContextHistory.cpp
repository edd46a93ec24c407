/*
 * Keeps a bounded log of exchanges with the server. AddRecord redacts the data, stamps it with an
 * index, the time and the current crowns, then drops the oldest entries beyond the limit.
 */
#include "server/ServerContextHistory.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"
#include "server/Int32Saturation.h"
#include "server/ServerLogRedaction.h"
#include "userdata/SessionDebugData.h"

namespace tobrins::server {
namespace {

const platform::log::FeatureLog& ServerContextHistoryLog() {
    static const platform::log::FeatureLog log("ServerContext");
    return log;
}

}  // namespace

void ServerContextHistory::AddRecord(std::string type, platform::json::Value data) {
    ServerLogRedaction::Redact(data);
    HistoryRecord record;
    // Indexes keep growing when old records go: after 31 records the list holds 2 to 31.
    record.Index = nextIndex_++;
    record.Time = userdata::SessionDebugData::IsoText(platform::time::WallClock::Current().UnixSeconds());
    record.Type = std::move(type);
    record.Crowns = CurrentCrowns();
    record.Data = std::move(data);
    records_.push_back(std::move(record));
    while (records_.size() > MaxRecords) {
        records_.erase(records_.begin());
    }
}

std::int32_t ServerContextHistory::CurrentCrowns() {
    if (!crowns_) {
        return 0;
    }
    // This zero is what remains if the source throws, so the record is still made.
    platform::numeric::BigInteger crowns{0};
    try {
        crowns = crowns_();
    } catch (const std::exception& error) {
        // A request can go out before the player's records are loaded (the start-up's time request).
        ServerContextHistoryLog().Warning("The crowns could not be read for the history: {}", error.what());
    }
    if (!crowns.FitsInt32()) {
        if (!crownsSaturationLogged_) {
            ServerContextHistoryLog().Warning(
                "The crowns {} are kept in the history held at the 32-bit range", crowns.ToString());
            crownsSaturationLogged_ = true;
        }
    } else {
        // Back in range, the warning is armed again, so each new departure from the range is
        // logged once.
        crownsSaturationLogged_ = false;
    }
    return Int32Saturation::Clamp(crowns);
}

}  // namespace tobrins::server
