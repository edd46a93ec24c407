/*
 * Starts the load through the scene manager and returns that load's own task, so its outcome
 * reaches the caller unchanged.
 */
#include "startup/roots/GameSceneLoader.h"

#include <string>

#include "common/Constants.h"

namespace tobrins::startup {

platform::task::Task<> GameSceneLoader::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    return scenes_.LoadSceneAsync(std::string(common::Constants::SceneId::GameName));
}

}  // namespace tobrins::startup
