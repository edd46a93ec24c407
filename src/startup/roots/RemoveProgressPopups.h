#pragma once

#include "platform/task/Task.h"
#include "server/RemoveProgressPopupManager.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::startup {

// The progress-removal popups of the game scene, built by its popup factory. A scene whose factory
// builds none shows no request and lets its start go on.
class RemoveProgressPopups final : public server::IRemoveProgressPopups {
public:
    explicit RemoveProgressPopups(ui::popup::PopupController& popups) : popups_(popups) {}

    void ShowRequestRemovePopup() override;
    platform::task::Task<> ShowCancelRemovePopup() override;

private:
    ui::popup::PopupController& popups_;
};

}  // namespace tobrins::startup
