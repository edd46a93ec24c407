/*
 * Writes the configured gem count into the gems record when the first-enter flag is set, then
 * requests the save, all before the task is returned.
 */
#include "startup/roots/HardResourceValueLoader.h"

#include <exception>

#include "platform/numeric/BigInteger.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"

namespace tobrins::startup {

HardResourceValueLoader::HardResourceValueLoader(
    state::GlobalUserDataContainer& globalUserDataContainer,
    const state::SpecificConfigContainer& specificConfigContainer)
    : globalUserDataContainer_(globalUserDataContainer), specificConfigContainer_(specificConfigContainer) {}

platform::task::Task<> HardResourceValueLoader::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    // An exception from the containers or the number conversion becomes a failed task, so callers
    // meet errors only through the task.
    try {
        auto& hard = globalUserDataContainer_.HardResource();
        if (globalUserDataContainer_.FirstEnterData().ReadOnly().IsFirstEnter()) {
            // Sets the count rather than adding to it, so a second run while the flag still holds
            // gives the same number. The parameter is read here, not in the constructor, so the
            // mode's configs must be loaded by this call.
            hard.ReadWrite().SetValue(
                platform::numeric::BigInteger(specificConfigContainer_.Parameters.InitialGemCount));
        }
        hard.RequestSave();
    } catch (...) {
        return platform::task::Task<>::FromException(std::current_exception());
    }
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::startup
