#pragma once

#include "field/IBarrelArrivalView.h"

namespace tobrins::field::view {

// Barrel arrivals while the field has no world views: there is no airship to turn, so a barrel is
// simply there, and no window hides the field.
class ImmediateBarrelArrivalView final : public IBarrelArrivalView {
public:
    void SetBarrelVisible(const Entity& barrel, bool visible) override;
    bool HasAirship(const Cannon& cannon) const override;
    platform::task::Task<> RotateAirshipTo(const Cannon& cannon, const Entity& barrel,
                                           platform::task::CancellationToken cancellation) override;
    void ShootBarrel(const Cannon& cannon, const Entity& barrel) override;
    bool IsOnlyNotClosableWindowsOpened() const override;
};

}  // namespace tobrins::field::view
