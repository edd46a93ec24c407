#pragma once

#include <memory>

#include "tutorial/view/InputBlockerState.h"

namespace tobrins::tutorial {

class TutorialRaycaster;

// The process's one input limit. The state outlives scene reloads: a limit stays until an
// activity, or the tutorial service as it disposes its sequences, lifts it. The scene root builds
// one blocker for the activities; every blocker reads the same state.
class TutorialInputBlocker {
public:
    InputBlockerState& State() const { return *SharedState(); }

    // The raycaster reads the shared state / a fresh unlimited one of its own.
    static void RegisterRaycaster(TutorialRaycaster& raycaster);
    static void UnregisterRaycaster(TutorialRaycaster& raycaster);

    // Lifts the limit and empties its list.
    static void Release();

private:
    static const std::shared_ptr<InputBlockerState>& SharedState();
};

}  // namespace tobrins::tutorial
