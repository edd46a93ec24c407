/*
 * Answers tutorial conditions about the portal, reading the field through references that must
 * outlive the checkers. The access check looks its objects up on each call, while the open and
 * next-level checks keep the portal they found. The next-level check also keeps its shafts and
 * their result, and its Initialize drops all of that for a new activation.
 */
#include "tutorial/nodes/checkers/PortalCheckers.h"

#include <utility>

#include "common/ShaftType.h"
#include "field/Cannon.h"
#include "field/Field.h"
#include "field/PathfindingInfoService.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::tutorial {

PortalAccessChecker::PortalAccessChecker(std::shared_ptr<const PortalAccessCheckerData> data,
                                         const field::Field& field,
                                         const field::PathfindingInfoService& pathfinding)
    : TutorialChecker(std::move(data)), field_(field), pathfinding_(pathfinding) {}

bool PortalAccessChecker::Check() {
    std::shared_ptr<field::Portal> portal;
    if (!field_.TryGet<field::Portal>(portal)) {
        return missing_.Fail("Portal access: there is no portal on the field");
    }
    std::shared_ptr<field::Cannon> cannon;
    if (!field_.TryGet<field::Cannon>(cannon)) {
        return missing_.Fail("Portal access: there is no cannon on the field");
    }
    // The zone is computed from the portal's present cells on each check, so nothing here goes
    // stale when the field changes.
    const std::vector<common::Int2> front =
        field::PathfindingInfoService::GetFrontBufferZone(portal->Cells());
    return pathfinding_.AreNodesConnected(front, cannon->GridPosition());
}

PortalActivationChecker::PortalActivationChecker(
    std::shared_ptr<const PortalActivationCheckerData> data,
    const platform::reactive::ReadOnlyReactiveProperty<bool>& isActivationActive)
    : TutorialChecker(std::move(data)), isActivationActive_(isActivationActive) {}

bool PortalActivationChecker::Check() {
    return isActivationActive_.Value();
}

PortalOpenChecker::PortalOpenChecker(std::shared_ptr<const PortalOpenCheckerData> data,
                                     const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool PortalOpenChecker::Check() {
    // The lookup runs only while no portal is kept; a failed one is simply tried again at the next
    // check, without a log line.
    if (portal_ == nullptr && !field_.TryGet<field::Portal>(portal_)) {
        return false;
    }
    return portal_->IsFilled();
}

CanGoToNextLevelChecker::CanGoToNextLevelChecker(std::shared_ptr<const CanGoToNextLevelCheckerData> data,
                                                 const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

void CanGoToNextLevelChecker::Initialize() {
    // All three are dropped together: a kept result or list would otherwise answer for shafts of
    // the previous activation.
    portal_.reset();
    shafts_.reset();
    allShaftsActive_ = false;
}

bool CanGoToNextLevelChecker::Check() {
    if (portal_ == nullptr && !field_.TryGet<field::Portal>(portal_)) {
        return false;
    }
    // Asked on every check, even after the shafts have passed: allShaftsActive_ remembers the
    // shafts only, not the portal.
    if (!portal_->IsFilled()) {
        return false;
    }
    if (allShaftsActive_) {
        return true;
    }
    // The optional tells "not collected yet" from "collected and empty". The list is taken at the
    // first check that finds the portal filled. If it is empty, the loop below finds nothing to
    // fail and the check passes.
    if (!shafts_.has_value()) {
        shafts_ = field_.GetAll<field::Shaft>(
            [](const field::Shaft& shaft) { return shaft.Type() != common::ShaftType::Smithy; });
    }
    for (const std::shared_ptr<field::Shaft>& shaft : *shafts_) {
        // One inactive shaft fails this check but nothing is remembered of it, so the next check
        // walks the whole list again.
        if (!shaft->IsActivated()) {
            return false;
        }
    }
    allShaftsActive_ = true;
    return true;
}

}  // namespace tobrins::tutorial
