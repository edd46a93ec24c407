/*
 * Allows leaving only while the logic manager's claim flag is down, reading it afresh each call.
 */
#include "adventure/AdventureLogicSupervisor.h"

#include "adventure/AdventureLogicManager.h"

namespace tobrins::adventure {

bool AdventureLogicSupervisor::IsCanCloseAdventure() const {
    return !logicManager_.IsEntityClaimInProgress().Value();
}

}  // namespace tobrins::adventure
