/*
 * Flies an item to a root and waits for the flight's end. MoveTo ties the tween to the item's
 * destruction, and AwaitArrival then has to tell a flight ended that way from a cancelled wait.
 */
#include "ui/window/rewards/RewardItemMoves.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::ui::window::rewards {

platform::engine::tween::Tween RewardItemMoves::MoveTo(platform::engine::GameObject& item,
                                                       const platform::engine::GameObject* target,
                                                       double seconds) {
    if (target == nullptr || target->IsDestroyed()) {
        return {};
    }
    // The target's position is read when the move starts; a target that moves later is not
    // followed.
    return platform::engine::tween::Tweens::Move(platform::engine::tween::PositionOf(item.GetTransform()),
                                                 target->GetTransform().Position(), seconds)
        .SetLink(item.OnDestroyAsObservable());
}

platform::task::Task<> RewardItemMoves::AwaitArrival(platform::engine::tween::Tween move,
                                                     platform::task::CancellationToken token) {
    try {
        co_await platform::engine::tween::AwaitCompletion(std::move(move), token);
    } catch (const platform::task::OperationCanceledException&) {
        // Both cases arrive as the same exception, so the token decides: if it isn't cancelled,
        // the flight itself was killed and counts as arrived.
        if (token.IsCancellationRequested()) {
            throw;
        }
    }
}

}  // namespace tobrins::ui::window::rewards
