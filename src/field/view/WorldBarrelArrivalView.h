#pragma once

#include <functional>

#include "field/IBarrelArrivalView.h"

namespace tobrins::field::view {

class EntityWorldViewSpawner;

// Barrel arrivals over the world views: the airship over the cannon turns to the barrel's cell and
// the barrel flies from it. What the window stack says of the open windows comes from the scene.
class WorldBarrelArrivalView final : public IBarrelArrivalView {
public:
    using WindowsQuery = std::function<bool()>;

    // Without a query the field counts as what the player sees.
    WorldBarrelArrivalView(const EntityWorldViewSpawner& worldViews,
                           WindowsQuery onlyNotClosableWindowsOpened);

    void SetBarrelVisible(const Entity& barrel, bool visible) override;
    bool HasAirship(const Cannon& cannon) const override;
    platform::task::Task<> RotateAirshipTo(const Cannon& cannon, const Entity& barrel,
                                           platform::task::CancellationToken cancellation) override;
    void ShootBarrel(const Cannon& cannon, const Entity& barrel) override;
    bool IsOnlyNotClosableWindowsOpened() const override;

private:
    const EntityWorldViewSpawner& worldViews_;
    WindowsQuery onlyNotClosableWindowsOpened_;
};

}  // namespace tobrins::field::view
