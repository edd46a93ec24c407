/*
 * Carries out the steps of a barrel's arrival on the views that stand for the cannon and the
 * barrel. Each call looks its views up afresh through the spawner and keeps none of them, so a
 * view that is not there makes the step do less instead of failing. Showing, turning and shooting
 * are separate calls, and their order is left to the caller.
 */
#include "field/view/WorldBarrelArrivalView.h"

#include <utility>

#include "field/Cannon.h"
#include "field/Entity.h"
#include "field/view/AirshipEntityWorldView.h"
#include "field/view/BarrelEntityWorldView.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "platform/engine/GameObject.h"

namespace tobrins::field::view {

WorldBarrelArrivalView::WorldBarrelArrivalView(const EntityWorldViewSpawner& worldViews,
                                               WindowsQuery onlyNotClosableWindowsOpened)
    : worldViews_(worldViews), onlyNotClosableWindowsOpened_(std::move(onlyNotClosableWindowsOpened)) {}

void WorldBarrelArrivalView::SetBarrelVisible(const Entity& barrel, bool visible) {
    if (const auto view = worldViews_.Get<BarrelEntityWorldView>(barrel)) {
        view->SetIsVisible(visible);
    }
}

// An airship view without a shoot start point counts as no airship, since a barrel could not fly
// from it.
bool WorldBarrelArrivalView::HasAirship(const Cannon& cannon) const {
    const auto airship = worldViews_.Get<AirshipEntityWorldView>(cannon);
    return airship != nullptr && airship->BarrelShootStartPoint() != nullptr;
}

platform::task::Task<> WorldBarrelArrivalView::RotateAirshipTo(
    const Cannon& cannon, const Entity& barrel, platform::task::CancellationToken cancellation) {
    const auto airship = worldViews_.Get<AirshipEntityWorldView>(cannon);
    if (airship == nullptr || cancellation.IsCancellationRequested()) {
        co_return;
    }
    // The barrel view's own position is preferred; without a view the entity's world position
    // gives the airship its target.
    const auto barrelView = worldViews_.Get<BarrelEntityWorldView>(barrel);
    co_await airship->RotateToTarget(barrelView != nullptr ? barrelView->Transform().Position()
                                                           : barrel.WorldPosition());
}

void WorldBarrelArrivalView::ShootBarrel(const Cannon& cannon, const Entity& barrel) {
    const auto view = worldViews_.Get<BarrelEntityWorldView>(barrel);
    if (view == nullptr) {
        return;
    }
    // Shown before the airship is looked up, so without an airship or start point the barrel still
    // appears, only without a flight.
    view->SetIsVisible(true);
    const auto airship = worldViews_.Get<AirshipEntityWorldView>(cannon);
    if (platform::engine::Transform* start =
            airship != nullptr ? airship->BarrelShootStartPoint() : nullptr) {
        view->MoveBarrelToTarget(*start);
    }
}

bool WorldBarrelArrivalView::IsOnlyNotClosableWindowsOpened() const {
    return !onlyNotClosableWindowsOpened_ || onlyNotClosableWindowsOpened_();
}

}  // namespace tobrins::field::view
