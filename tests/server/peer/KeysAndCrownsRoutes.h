#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "server/peer/LoopbackGameServer.h"

namespace tobrins::server::testing {

// The rating endpoints of the loopback peer ("keysAndCrowns/start", "update", "finish", "get")
// over one leaderboard of its own: a start opens the requested event for the player, an update
// takes the crowns (the score already held is refused as the real server does), a finish closes
// the event, and a get answers the state with the other competitors. Every answer carries the
// whole keys-and-crowns state.
class KeysAndCrownsRoutes {
public:
    struct Snapshot {
        std::string EventId;
        std::int64_t StartedAt = 0;
        std::int32_t Scores = 0;
        std::map<std::string, std::int32_t> Others;
    };

    // Installs the four handlers on the peer; they stay valid while this object lives.
    explicit KeysAndCrownsRoutes(LoopbackGameServer& peer, std::int64_t startedAt = 1700000000);
    ~KeysAndCrownsRoutes();
    KeysAndCrownsRoutes(const KeysAndCrownsRoutes&) = delete;
    KeysAndCrownsRoutes& operator=(const KeysAndCrownsRoutes&) = delete;

    // The other competitors' crowns on the leaderboard.
    void SetOthers(std::map<std::string, std::int32_t> others);
    Snapshot State() const;
    // The answers to one endpoint ("keysAndCrowns/finish", ...) leave this long after their
    // request came, while what the request changes is changed at once: a server slow to answer.
    void DelayAnswers(const std::string& endpoint, int milliseconds);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace tobrins::server::testing
