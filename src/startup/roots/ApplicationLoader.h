#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"

namespace tobrins::state {
class GlobalAppConfigsContainer;
}

namespace tobrins::startup {

// Applies the application-wide settings of the application config: the frame rate a real-time
// frame loop aims for, and one finger at a time (the field's drags and merges follow one pointer).
class ApplicationLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    explicit ApplicationLoader(const state::GlobalAppConfigsContainer& appConfig);

    // Completes at once; needs the application configs loaded.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

private:
    const state::GlobalAppConfigsContainer& appConfig_;
};

}  // namespace tobrins::startup
