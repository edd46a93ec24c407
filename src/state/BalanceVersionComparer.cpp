/*
 * Checks the server's main and event balance versions against this build's own and answers 1 when
 * either parses to a strictly greater version, otherwise 0. Unreadable text never counts as newer,
 * whichever side it is on.
 */
#include "state/BalanceVersionComparer.h"

#include <optional>

#include "common/Version.h"
#include "platform/log/Logger.h"

namespace tobrins::state {
namespace {

// An unreadable version is never newer: the server's copy is then compared as usual.
bool BalanceVersionComparerIsNewer(const std::string& version,
                                   const std::optional<common::Version>& current) {
    // An empty server version ends here without a warning; only text that is present but fails to
    // parse is logged.
    if (!current || version.empty()) {
        return false;
    }
    const std::optional<common::Version> parsed = common::Version::TryParse(version);
    if (!parsed) {
        platform::log::Logger::Warning(
            "Authorization> The server profile's balance version '{}' is unreadable", version);
        return false;
    }
    return *parsed > *current;
}

}  // namespace

int BalanceVersionComparer::Compare_InternalLogic(server::ProfileCompareData<std::string>& compared) {
    const std::string& remoteMain = RemoteData->CurrentMainBalanceVersion.CurrentVersion;
    const std::string& remoteEvent = RemoteData->CurrentEventBalanceVersion.CurrentVersion;
    // Filled before the early return, so the caller gets both version texts even when this build's
    // own is unreadable.
    compared = {currentVersion_, remoteMain};
    const std::optional<common::Version> current = common::Version::TryParse(currentVersion_);
    if (!current) {
        platform::log::Logger::Warning("Authorization> This build's balance version '{}' is unreadable",
                                       currentVersion_);
        return 0;
    }
    // Main 1.4 and event 1.5 against a build at 1.4 give 1: equal is not newer, but the event
    // version alone is enough.
    return BalanceVersionComparerIsNewer(remoteMain, current) ||
                   BalanceVersionComparerIsNewer(remoteEvent, current)
               ? 1
               : 0;
}

}  // namespace tobrins::state
