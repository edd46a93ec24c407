#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "startup/IAsyncInitializable.h"
#include "startup/InitialArguments.h"

namespace tobrins::config {
class SpecificConfigContainer;
}
namespace tobrins::userdata {
class GlobalUserDataContainer;
}

namespace tobrins::startup {

// Gives a new player the starting gems of the mode's parameters, on the first start of the
// installation only; the saved count of a returning player stays as it is.
class HardResourceValueLoader final : public IAsyncInitializable<InitialArguments> {
public:
    HardResourceValueLoader(userdata::GlobalUserDataContainer& globalUserDataContainer,
                            const config::SpecificConfigContainer& specificConfigContainer);

    // Completes at once. Asks for a save of the gems record in every case.
    platform::task::Task<> Initialize(std::shared_ptr<const InitialArguments> arguments) override;

private:
    userdata::GlobalUserDataContainer& globalUserDataContainer_;
    const config::SpecificConfigContainer& specificConfigContainer_;
};

}  // namespace tobrins::startup
