#pragma once

#include <string>

#include "platform/task/Task.h"
#include "server/IProgressAndAuthPopups.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::startup {

// The account popups of the game scene. A scene whose factory builds no choose-progress popup
// keeps the local progress (the safe answer, which loses nothing on the device).
class ProgressAndAuthPopups final : public server::IProgressAndAuthPopups {
public:
    explicit ProgressAndAuthPopups(ui::popup::PopupController& popups) : popups_(popups) {}

    platform::task::Task<bool> ChooseProgress(const server::ProfileComparatorResult& result) override;
    // The info popup; completes at once when it cannot open.
    platform::task::Task<> ShowInfoUntilClosed(std::string textKey, std::string headerKey) override;

private:
    ui::popup::PopupController& popups_;
};

}  // namespace tobrins::startup
