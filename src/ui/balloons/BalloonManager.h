#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/input/PointerDevice.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Rect.h"
#include "ui/balloons/BalloonDirection.h"
#include "ui/balloons/BalloonProvider.h"

namespace tobrins::platform::engine {
class Transform;
}
namespace tobrins::platform::ui {
class Canvas;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::balloons {

class AdvancedBalloon;
class Balloon;

// The one place speech balloons are made: on the balloon canvas, from one template, at the
// screen projection of a world point. A touch that begins anywhere but on a balloon closes
// every open balloon.
class BalloonManager : public platform::engine::Behaviour {
public:
    // Without a camera, world points are taken as screen points: the interface's own positions
    // are screen points already.
    BalloonManager(platform::ui::Canvas* canvas, BalloonProvider provider,
                   platform::world::Camera* targetCamera);
    ~BalloonManager() override;
    BalloonManager(const BalloonManager&) = delete;
    BalloonManager& operator=(const BalloonManager&) = delete;

    // The manager in use, or nullptr: the first one that started, until it is destroyed.
    static BalloonManager* Instance();

    platform::world::Camera* Camera() const { return targetCamera_; }
    // The balloon canvas's rectangle in its units, taken when the manager started; empty
    // without a manager.
    static platform::ui::Rect GetCanvasRect();

    // The touches the manager reacts to; none until given (a run without pointer input).
    void ListenTo(platform::input::PointerDevice* device);
    // A touch began at the screen point: unless it is on a balloon, every balloon closes.
    // Moves and releases never close balloons, so dragging keeps them.
    void OnTouchBegan(platform::ui::Vector2 screenPoint);

    // Opens at the target's world position.
    AdvancedBalloon* OpenBalloon(const platform::engine::Transform& target, BalloonDirection direction,
                                 const std::string& text);
    // Through the manager in use; nullptr, with an error line, when there is none or the
    // template makes no balloon.
    static AdvancedBalloon* OpenBalloon(platform::engine::Vector3 targetWorldPosition,
                                        BalloonDirection direction, const std::string& text);

    // A new balloon of the template at the projection of the point; nullptr when the template
    // makes no T.
    template <typename T>
    T* Open(const platform::engine::ViewTemplate& balloonTemplate,
            platform::engine::Vector3 targetWorldPosition, BalloonDirection direction) {
        platform::engine::GameObject* instance = Create(balloonTemplate, targetWorldPosition);
        if (instance == nullptr) {
            return nullptr;
        }
        T* balloon = instance->GetComponent<T>();
        if (balloon == nullptr) {
            DiscardWithoutBalloon(*instance, balloonTemplate);
            return nullptr;
        }
        Register(*balloon, direction);
        return balloon;
    }

    void CloseAll();
    // Closes the balloon after the seconds of game time, unless it is gone by then.
    platform::task::Task<> CloseAfterTime(Balloon* balloon, double seconds);

    // The open balloons, in the order they opened (closed ones left out).
    std::vector<Balloon*> OpenedBalloons() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::GameObject* Create(const platform::engine::ViewTemplate& balloonTemplate,
                                         platform::engine::Vector3 targetWorldPosition);
    void DiscardWithoutBalloon(platform::engine::GameObject& instance,
                               const platform::engine::ViewTemplate& balloonTemplate);
    void Register(Balloon& balloon, BalloonDirection direction);
    platform::ui::Vector2 ToViewport(platform::engine::Vector3 worldPosition) const;
    bool IsOverBalloon(platform::ui::Vector2 screenPoint) const;

    platform::ui::ComponentRef<platform::ui::Canvas> canvas_;
    BalloonProvider balloonProvider_;
    platform::world::Camera* targetCamera_;
    platform::ui::Rect canvasRect_;
    std::vector<platform::ui::ComponentRef<Balloon>> openedBalloons_;
    platform::reactive::Disposable samplesSubscription_;
};

}  // namespace tobrins::ui::balloons
