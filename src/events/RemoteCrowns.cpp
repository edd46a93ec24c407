/*
 * Chooses the crown count to send to the server. A count is picked once the pause has run out and
 * then offered on each call until the server's own count equals it; the player's count is first
 * held to 32 bits.
 */
#include "events/RemoteCrowns.h"

#include "events/RealRatingClock.h"
#include "events/RealRatingReads.h"
#include "platform/log/Logger.h"
#include "server/Int32Saturation.h"
#include "server/ServerContext.h"
#include "server/ServerContextExtensions.h"

namespace tobrins::events {
namespace {

const platform::log::FeatureLog& RemoteCrownsLog() {
    static const platform::log::FeatureLog log("RealRating");
    return log;
}

}  // namespace

std::int32_t RemoteCrowns::PlayerCrowns() {
    const platform::numeric::BigInteger crowns = reads_.CrownsValue();
    server::Int32Saturation held;
    const std::int32_t value = held(crowns, "crowns");
    if (!held.Any()) {
        // Back in range, so a later overflow is logged afresh.
        lastHeld_.reset();
    } else if (!lastHeld_ || *lastHeld_ != crowns) {
        lastHeld_ = crowns;
        held.Log(RemoteCrownsLog(), "Crown update");
    }
    return value;
}

bool RemoteCrowns::GetIsUpdateRequired(std::int32_t& crowns) {
    if (!server::ServerContextExtensions::GetIsServerEventStarted(context_) ||
        server::ServerContextExtensions::GetIsServerEventFinished(context_)) {
        // No event is running, so the next one starts without an old pause.
        nextUpdateTime_ = 0.0F;
        crowns = 0;
        return false;
    }
    const float now = RealRatingClock::Now();
    const std::int32_t serverCrowns = context_.KeysAndCrowns.Value().LastEvent.Scores;
    if (nextUpdateTime_ <= now) {
        const std::int32_t playerCrowns = PlayerCrowns();
        // Equal counts start no pause, so the next change goes out at once. Otherwise, with 12
        // picked at second 100, a rise to 15 at 130 waits until 160.
        if (playerCrowns != serverCrowns) {
            nextUpdateTime_ = now + SyncPauseSeconds;
        }
        crownsForSync_ = playerCrowns;
    }
    crowns = crownsForSync_;
    return crownsForSync_ != serverCrowns;
}

}  // namespace tobrins::events
