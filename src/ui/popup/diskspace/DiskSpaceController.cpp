/*
 * Measures the free storage in a loop and returns once there is enough. On a shortage it shows the
 * popup, waits for the close, hides it, pauses and measures again. The UI blocker is switched off
 * while the popup waits and is then put back as it was. A run in which nobody can answer leaves
 * the loop at the first shortage.
 */
#include "ui/popup/diskspace/DiskSpaceController.h"

#include <optional>
#include <stdexcept>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "ui/popup/diskspace/DiskSpacePopupProvider.h"
#include "ui/root/UIBlockerRoot.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui::popup::diskspace {

DiskSpaceController::DiskSpaceController(DiskSpacePopupProvider& popup, UIProvider& uiProvider,
                                         bool playerCanAnswer)
    : popup_(popup), uiProvider_(uiProvider), playerCanAnswer_(playerCanAnswer) {}

platform::task::Task<> DiskSpaceController::Initialize(
    std::shared_ptr<const tobrins::common::InitialArguments>) {
    return Check();
}

std::uint64_t DiskSpaceController::AvailableSpaceMb() {
    const std::optional<std::uint64_t> bytes = platform::device::DeviceInfo::Current().FreeDiskSpaceBytes();
    if (!bytes.has_value()) {
        // An unreadable size is an error and not 0, which would look like a shortage and bring the
        // popup up for no known reason.
        throw std::runtime_error("the free space of the device's storage cannot be read");
    }
    // The division rounds down: 11.9 MB counts as 11 and meets the requirement of 11, while 10.9
    // MB counts as 10 and does not.
    return *bytes / (1024u * 1024u);
}

platform::task::Task<> DiskSpaceController::Check() {
    // Ties the pause between two checks to the popup's object, so the loop does not go on waiting
    // after that object is destroyed.
    const platform::task::CancellationToken token = popup_.Owner().GetCancellationTokenOnDestroy();
    while (true) {
        const std::uint64_t available = AvailableSpaceMb();
        platform::log::Logger::Log("PRUVO2-4793 AvailableSpaceMb: {}", available);
        if (available >= RequiredMegabytes) {
            co_return;
        }
        if (!playerCanAnswer_) {
            platform::log::Logger::Warning(
                "DiskSpace> Only {} MB free; nobody can close the popup in this run, so it goes on",
                available);
            co_return;
        }
        popup_.Show();
        platform::engine::GameObject* blocker = BlockerRoot();
        // The earlier state is remembered because a blocker that was already off must not be
        // switched on after the close.
        const bool wasBlocking = blocker != nullptr && blocker->ActiveSelf();
        if (blocker != nullptr) {
            blocker->SetActive(false);
        }
        co_await popup_.AwaitClose();
        if (blocker != nullptr) {
            blocker->SetActive(wasBlocking);
        }
        popup_.Hide();
        co_await platform::task::Delay(RecheckDelaySeconds, token);
    }
}

// Null when there is no blocker; Check then shows the popup without touching one.
platform::engine::GameObject* DiskSpaceController::BlockerRoot() const {
    UIBlockerRoot* root = uiProvider_.UIBlockerRoot();
    return root != nullptr ? root->Root() : nullptr;
}

}  // namespace tobrins::ui::popup::diskspace
