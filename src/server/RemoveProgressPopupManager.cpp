/*
 * Forwards to the popups interface, asking the removal service first whether the cancel window
 * applies.
 */
#include "server/RemoveProgressPopupManager.h"

#include "server/RemoveProgressService.h"

namespace tobrins::server {

void RemoveProgressPopupManager::ShowRequestRemovePopup() {
    popups_.ShowRequestRemovePopup();
}

platform::task::Task<> RemoveProgressPopupManager::TryShowCancelRemovePopup() {
    // NeedToDelete completes at once too, just like NotRequested.
    if (service_.GetUserRemoveProgressState() != UserRemoveProgressState::Requested) {
        return platform::task::Task<>::FromResult();
    }
    return popups_.ShowCancelRemovePopup();
}

}  // namespace tobrins::server
