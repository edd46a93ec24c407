#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/task/Task.h"

namespace tobrins::state {
class GlobalUserDataContainer;
class SpecificConfigContainer;
}  // namespace tobrins::state

namespace tobrins::startup {

// Gives a new player the starting gems of the mode's parameters, on the first start of the
// installation only; the saved count of a returning player stays as it is.
class HardResourceValueLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    HardResourceValueLoader(state::GlobalUserDataContainer& globalUserDataContainer,
                            const state::SpecificConfigContainer& specificConfigContainer);

    // Completes at once. Asks for a save of the gems record in every case.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

private:
    state::GlobalUserDataContainer& globalUserDataContainer_;
    const state::SpecificConfigContainer& specificConfigContainer_;
};

}  // namespace tobrins::startup
