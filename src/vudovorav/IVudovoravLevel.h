#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/VudovoravCollectorResourceType.h"
#include "config/VudovoravGlobalConfig.h"
#include "config/VudovoravObjectSequence.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::vudovorav {

class VudovoravProgressBar;

// The level one vudovorav run drives, as the service sees it. The track runs along the world's y
// axis; ground points are world (x, y).
class IVudovoravLevel {
public:
    struct Axes {
        platform::ui::Vector2 Forward;
        platform::ui::Vector2 Right;
    };

    virtual ~IVudovoravLevel() = default;

    // Builds the level's objects in the active scene from its parts, in order; throws when the
    // parts do not make a level.
    virtual void Build(const config::VudovoravObjectSequence& objects,
                       const config::VudovoravGlobalConfig& global) = 0;

    // Every resource that counts: boosters picked up, resources pushed into a collector or the
    // upgrade station (coins among them).
    virtual platform::reactive::Observable<config::VudovoravCollectorResourceType> ResourceCollected()
        const = 0;
    // The 1-based index of a collector that filled, after the level opened its vault.
    virtual platform::reactive::Observable<std::int32_t> CollectorFilled() const = 0;
    // What went wrong in the level's own frame or physics work; the run ends on it.
    virtual platform::reactive::Observable<std::string> Faults() const = 0;

    // The countdown is over: the drive begins.
    virtual void StartDriving() = 0;
    // Where the level camera sees a screen point (pixels) on the ground.
    virtual platform::ui::Vector2 ScreenToGround(platform::ui::Vector2 screen) const = 0;
    // The vudovorav body's forward and right directions on the ground.
    virtual Axes VehicleAxes() const = 0;
    // The bars over the collectors and the upgrade station, and the camera that shows them (nullptr
    // without one); parts of the scene, gone with it.
    virtual std::vector<VudovoravProgressBar*> ProgressBars() const = 0;
    virtual platform::world::Camera* DriveCamera() const = 0;
    virtual void SetControls(float steering, float motor) = 0;
    virtual void AddSpeedBoost(double seconds) = 0;
    virtual void AddMagnetBoost(double seconds) = 0;
    virtual void StopSpeedBoost() = 0;

    // Ends what the level listens to; its objects go with the scene.
    virtual void Dispose() = 0;
};

}  // namespace tobrins::vudovorav
