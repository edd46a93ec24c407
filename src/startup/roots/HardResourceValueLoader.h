#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"

namespace tobrins::config {
class SpecificConfigContainer;
}
namespace tobrins::userdata {
class GlobalUserDataContainer;
}

namespace tobrins::startup {

// Gives a new player the starting gems of the mode's parameters, on the first start of the
// installation only; the saved count of a returning player stays as it is.
class HardResourceValueLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    HardResourceValueLoader(userdata::GlobalUserDataContainer& globalUserDataContainer,
                            const config::SpecificConfigContainer& specificConfigContainer);

    // Completes at once. Asks for a save of the gems record in every case.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

private:
    userdata::GlobalUserDataContainer& globalUserDataContainer_;
    const config::SpecificConfigContainer& specificConfigContainer_;
};

}  // namespace tobrins::startup
