#pragma once

#include "platform/task/Task.h"

namespace tobrins::server {

class RemoveProgressService;

// The two popups of a progress removal: the request and the cancel window. They are not built
// yet; until they are, the request shows nothing and the cancel window completes at once.
class IRemoveProgressPopups {
public:
    virtual ~IRemoveProgressPopups() = default;
    virtual void ShowRequestRemovePopup() {}
    virtual platform::task::Task<> ShowCancelRemovePopup() { return platform::task::Task<>::FromResult(); }
};

// Opens the removal popups: the request from the settings, the cancel window at game start while
// a removal is pending.
class RemoveProgressPopupManager {
public:
    RemoveProgressPopupManager(RemoveProgressService& service, IRemoveProgressPopups& popups)
        : service_(service), popups_(popups) {}

    void ShowRequestRemovePopup();
    // Completes when the cancel window closes, at once when no removal is pending.
    platform::task::Task<> TryShowCancelRemovePopup();
    void Dispose() {}

private:
    RemoveProgressService& service_;
    IRemoveProgressPopups& popups_;
};

}  // namespace tobrins::server
