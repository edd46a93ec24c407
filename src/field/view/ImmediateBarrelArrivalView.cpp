/*
 * Answers each barrel arrival request at once and without any visible effect, so nothing here
 * makes a caller wait.
 */
#include "field/view/ImmediateBarrelArrivalView.h"

namespace tobrins::field::view {

void ImmediateBarrelArrivalView::SetBarrelVisible(const Entity&, bool) {}

bool ImmediateBarrelArrivalView::HasAirship(const Cannon&) const {
    return false;
}

platform::task::Task<> ImmediateBarrelArrivalView::RotateAirshipTo(const Cannon&, const Entity&,
                                                                   platform::task::CancellationToken) {
    // Makes this a coroutine that finishes without suspending in its body; the cancellation token
    // is never consulted.
    co_return;
}

void ImmediateBarrelArrivalView::ShootBarrel(const Cannon&, const Entity&) {}

bool ImmediateBarrelArrivalView::IsOnlyNotClosableWindowsOpened() const {
    return true;
}

}  // namespace tobrins::field::view
