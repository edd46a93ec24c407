/*
 * Runs the update check as a start-up step that others can await. The service owns its
 * IInAppUpdate and, without one passed in, takes the dummy, which only waits a frame.
 */
#include "startup/InAppUpdateService.h"

#include <utility>

#include "common/IInternetReachability.h"
#include "platform/task/Waits.h"

namespace tobrins::startup {

platform::task::Task<> InAppUpdateDummy::CheckForUpdate() {
    platform::task::Task<> frame = platform::task::NextFrame();
    co_await std::move(frame);
}

// The checker is kept by reference and must outlive the service.
InAppUpdateService::InAppUpdateService(const common::IInternetReachability& connectionChecker)
    : InAppUpdateService(connectionChecker, GetInAppUpdate()) {}

InAppUpdateService::InAppUpdateService(const common::IInternetReachability& connectionChecker,
                                       std::unique_ptr<IInAppUpdate> inAppUpdate)
    : connectionChecker_(connectionChecker), inAppUpdate_(std::move(inAppUpdate)) {}

platform::task::Task<> InAppUpdateService::Initialize(std::shared_ptr<const common::InitialArguments>) {
    // Reachability is read once; without a connection or an update object the step completes with
    // no check and no later retry.
    if (inAppUpdate_ != nullptr && connectionChecker_.IsInternetReachable()) {
        platform::task::Task<> check = inAppUpdate_->CheckForUpdate();
        co_await std::move(check);
    }
}

std::unique_ptr<IInAppUpdate> InAppUpdateService::GetInAppUpdate() {
    return std::make_unique<InAppUpdateDummy>();
}

}  // namespace tobrins::startup
