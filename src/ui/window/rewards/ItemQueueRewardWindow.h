#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::rewards {

// Hands out received items one per tap without a chest: each item flies from the queue to the
// centre, and on the tap on to the end, where the shown items gather. The items belong to the
// caller: the window moves and shows them but never destroys them.
//
// Its parts, by path under its object: "QueueRoot", "CenterRoot", "EndRoot" and "FullscreenButton"
// (over the others, so that a tap anywhere reaches it).
class ItemQueueRewardWindow : public platform::engine::Behaviour {
public:
    static constexpr double MoveSeconds = 0.5;

    ItemQueueRewardWindow() = default;
    ~ItemQueueRewardWindow() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The window's tree under parent, with the window on its object.
    static ItemQueueRewardWindow& Build(platform::engine::GameObject& parent);

    // Completes when every item has been shown and has arrived; at once for none. Destroying the
    // window ends the show normally, the items not yet shown left hidden in the queue.
    platform::task::Task<> Show(std::vector<std::weak_ptr<platform::engine::GameObject>> items);

    platform::ui::Button* FullscreenButton() const { return fullscreenButton_.Get(); }
    platform::engine::GameObject* QueueRoot() const { return queueRoot_.lock().get(); }
    platform::engine::GameObject* CenterRoot() const { return centerRoot_.lock().get(); }
    platform::engine::GameObject* EndRoot() const { return endRoot_.lock().get(); }

protected:
    ItemQueueRewardWindow(const ItemQueueRewardWindow& other);
    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<platform::engine::GameObject> queueRoot_;
    std::weak_ptr<platform::engine::GameObject> centerRoot_;
    std::weak_ptr<platform::engine::GameObject> endRoot_;
    platform::ui::ComponentRef<platform::ui::Button> fullscreenButton_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> queue_;
    std::unique_ptr<platform::task::CancellationTokenSource> cancellationTokenSource_ =
        std::make_unique<platform::task::CancellationTokenSource>();
    std::deque<platform::engine::tween::Tween> flyAnimations_;
};

}  // namespace tobrins::ui::window::rewards
