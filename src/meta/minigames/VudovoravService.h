#pragma once

#include <cstdint>
#include <functional>

#include "platform/task/Task.h"

namespace tobrins::meta::minigames {

// The vudovorav mini-game between two levels.
//
// Declared here with what the portal sequence calls; the game comes with the mini-games. Until
// then it is never available.
class VudovoravService {
public:
    VudovoravService() = default;
    VudovoravService(const VudovoravService&) = delete;
    VudovoravService& operator=(const VudovoravService&) = delete;
    virtual ~VudovoravService() = default;

    virtual bool IsAvailable() const { return false; }
    // Ends when the game is over.
    virtual platform::task::Task<> StartGame(std::int32_t level, std::function<void()> loadingComplete) {
        (void)level;
        (void)loadingComplete;
        co_return;
    }
};

}  // namespace tobrins::meta::minigames
