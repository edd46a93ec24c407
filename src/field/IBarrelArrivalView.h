#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::field {

class Cannon;
class Entity;

// What the barrel spawner needs of the views around an arrival: the barrel's world view, the
// airship over the cannon and the window stack. The game's implementation sits over the world view
// spawner and the window controller.
class IBarrelArrivalView {
public:
    virtual ~IBarrelArrivalView() = default;

    // Shows or hides the barrel's world view; nothing when it has none.
    virtual void SetBarrelVisible(const Entity& barrel, bool visible) = 0;
    // Whether the cannon's world view is an airship that can shoot.
    virtual bool HasAirship(const Cannon& cannon) const = 0;
    // Turns the airship toward the barrel; ends when the turn does, canceled with the token.
    virtual platform::task::Task<> RotateAirshipTo(const Cannon& cannon, const Entity& barrel,
                                                   platform::task::CancellationToken cancellation) = 0;
    // Makes the barrel visible and lets it fly from the airship to its cell; not awaited.
    virtual void ShootBarrel(const Cannon& cannon, const Entity& barrel) = 0;
    // No closable window is open, so the field is what the player sees.
    virtual bool IsOnlyNotClosableWindowsOpened() const = 0;

protected:
    IBarrelArrivalView() = default;
    IBarrelArrivalView(const IBarrelArrivalView&) = default;
    IBarrelArrivalView& operator=(const IBarrelArrivalView&) = default;
};

}  // namespace tobrins::field
