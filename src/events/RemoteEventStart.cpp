/*
 * Asks for a start only while the server has no started event and crowns exceed zero.
 */
#include "events/RemoteEventStart.h"

#include "events/RemoteCrowns.h"
#include "server/ServerContextExtensions.h"

namespace tobrins::events {

bool RemoteEventStart::IsUpdateRequired() const {
    return !server::ServerContextExtensions::GetIsServerEventStarted(context_) && crowns_.PlayerCrowns() > 0;
}

}  // namespace tobrins::events
