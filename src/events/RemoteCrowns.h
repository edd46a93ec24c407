#pragma once

#include <cstdint>
#include <optional>

#include "platform/numeric/BigInteger.h"

namespace tobrins::server {
class ServerContext;
}

namespace tobrins::events {

struct RealRatingReads;

// Keeps the server's crown count of the running event in step with the player's: a new count is
// taken up at most once a minute, and the chosen count is resent until the server holds it.
class RemoteCrowns {
public:
    static constexpr float SyncPauseSeconds = 60.0F;

    RemoteCrowns(const RealRatingReads& reads, const server::ServerContext& context)
        : reads_(reads), context_(context) {}

    // Whether an update is due, and the count it sends.
    bool GetIsUpdateRequired(std::int32_t& crowns);
    // Lets the latest count go out at once (before the event's finish is reported).
    void ResetNextUpdateTime() { nextUpdateTime_ = 0.0F; }

    // The player's crowns as the wire carries them: a count beyond 32 bits is held at the range,
    // with one log line for each new count held so.
    std::int32_t PlayerCrowns();

private:
    const RealRatingReads& reads_;
    const server::ServerContext& context_;
    float nextUpdateTime_ = 0.0F;
    std::int32_t crownsForSync_ = 0;
    std::optional<platform::numeric::BigInteger> lastHeld_;
};

}  // namespace tobrins::events
