#pragma once

namespace tobrins::platform::engine::tween {

// What a tween does when it has more than one loop.
enum class LoopType {
    // Every loop runs from the start to the end again.
    Restart,
    // Loops alternate direction: start to end, then end to start, and so on.
    Yoyo,
};

// How a rotation tween goes from its start angles to its end angles (Euler degrees).
enum class RotateMode {
    // Each angle turns the short way round, never more than 180 degrees.
    Shortest,
    // The angles move as plain numbers, so 0 to 720 turns twice.
    Beyond360,
};

// What a tween does when the lifetime it is linked to ends.
enum class LinkBehaviour {
    // Stops where it stands; no completion callback.
    Kill,
    // Jumps to its end first, so completion callbacks still run.
    CompleteAndKill,
};

}  // namespace tobrins::platform::engine::tween
