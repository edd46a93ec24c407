#pragma once

#include <string>

namespace tobrins::server {
class ConnectionChecker;
}
namespace tobrins::state {
class GlobalUserDataContainer;
}
namespace tobrins::ui::debug {
class FpsCounterAndInfo;
}

namespace tobrins::startup {

// Keeps the testers' overlay up to date: every 30 frames the fast-forward cheat, the internet,
// the balance versions, the code version and the game clock.
class FpsCounterAndInfoService {
public:
    static constexpr int FramesPerUpdate = 30;

    FpsCounterAndInfoService(ui::debug::FpsCounterAndInfo& overlay,
                             state::GlobalUserDataContainer& globalUserData,
                             server::ConnectionChecker& connectionChecker, std::string codeVersion);

    // Once a frame.
    void Tick();
    void Update();

private:
    ui::debug::FpsCounterAndInfo& overlay_;
    state::GlobalUserDataContainer& globalUserData_;
    server::ConnectionChecker& connectionChecker_;
    std::string codeVersion_;
    int frames_ = 0;
};

}  // namespace tobrins::startup
