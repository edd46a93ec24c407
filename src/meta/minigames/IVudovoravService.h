#pragma once

#include <cstdint>
#include <functional>

#include "platform/task/Task.h"

namespace tobrins::meta::minigames {

// The vudovorav game as the portal sequence sees it: whether it is offered after this mine, and
// one run of it.
class IVudovoravService {
public:
    virtual ~IVudovoravService() = default;

    virtual bool IsAvailable() const = 0;
    // Ends when the game is over, its scene gone and the windows shown again.
    virtual platform::task::Task<> StartGame(std::int32_t level, std::function<void()> loadingComplete) = 0;
};

}  // namespace tobrins::meta::minigames
