#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"

namespace tobrins::state {
class SpecificConfigContainer;
}

namespace tobrins::startup {

class LogHandler;

// Sizes the buffer of recent errors that the feedback form attaches, from the mode's parameters:
// until it runs the buffer keeps nothing.
class LogHandlerLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    LogHandlerLoader(const state::SpecificConfigContainer& configs, LogHandler& logHandler);

    // Completes at once; needs the main mode's configs loaded.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

private:
    const state::SpecificConfigContainer& configs_;
    LogHandler& logHandler_;
};

}  // namespace tobrins::startup
