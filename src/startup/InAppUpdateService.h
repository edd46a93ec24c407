#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"
#include "startup/IInAppUpdate.h"

namespace tobrins::common {
class IInternetReachability;
}

namespace tobrins::startup {

// Asks the store for an update of the application at start-up, when the internet is reachable.
class InAppUpdateService final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    explicit InAppUpdateService(const common::IInternetReachability& connectionChecker);
    // With the platform's update of a test's own.
    InAppUpdateService(const common::IInternetReachability& connectionChecker,
                       std::unique_ptr<IInAppUpdate> inAppUpdate);

    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

    // The update of this platform: none here.
    static std::unique_ptr<IInAppUpdate> GetInAppUpdate();

private:
    const common::IInternetReachability& connectionChecker_;
    std::unique_ptr<IInAppUpdate> inAppUpdate_;
};

}  // namespace tobrins::startup
