#pragma once

#include <string>

#include "userdata/SessionHistoryClientData.h"

namespace tobrins::server {

// What a session's description reads of the player's data, answered by the composition root from
// the global and the current mode's records.
class ISessionPlayerData {
public:
    virtual ~ISessionPlayerData() = default;

    virtual std::string CoreBalanceVersion() const = 0;
    virtual std::string EventBalanceVersion() const = 0;
    // The player's main numbers now (level + 1, magic level and points, gems, elixir of the
    // current mode, crystals, jettons of the current mode, compasses, no-ads, application
    // version); its SessionData is left empty.
    virtual userdata::SessionHistoryClientData Snapshot() const = 0;
};

}  // namespace tobrins::server
