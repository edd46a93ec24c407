#pragma once

#include "platform/engine/tween/Tween.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::rewards {

// The flights of reward items between the roots of the reward windows.
class RewardItemMoves {
public:
    // A move of the item to the target's position, ended with the item; an empty tween when the
    // target is gone.
    static platform::engine::tween::Tween MoveTo(platform::engine::GameObject& item,
                                                 const platform::engine::GameObject* target, double seconds);
    // Completes when the move has ended, also when it was killed with its item: an item taken away
    // mid-flight must not hold the window. Only the token's cancellation ends it canceled.
    static platform::task::Task<> AwaitArrival(platform::engine::tween::Tween move,
                                               platform::task::CancellationToken token = {});
};

}  // namespace tobrins::ui::window::rewards
