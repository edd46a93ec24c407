/*
 * Evaluates conditions on the mine field for the tutorial. Two checkers remember something from
 * Initialize on: EntityRemovedChecker keeps the entity it found, and ObstacleDestroyedChecker
 * keeps a flag set from a stream of entity changes. The others work out their answer anew on each
 * Check, so it can turn from true back to false between two calls. Checks built on a finder test
 * finder_ for null before using it and leave that case to NoFinder.
 */
#include "tutorial/nodes/checkers/FieldCheckers.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "field/Barrel.h"
#include "field/Coin.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/Gate.h"
#include "field/MysteryBarrel.h"
#include "field/PathfindingInfoService.h"
#include "field/Worker.h"

namespace tobrins::tutorial {
namespace {

// Looks through everything in the cell, so a worker is found even when it shares the cell with
// other entities.
bool HoldsWorker(const field::Field& field, common::Int2 cell) {
    const auto& entities = field.GetAll(cell);
    return std::any_of(entities.begin(), entities.end(), [](const std::shared_ptr<field::Entity>& entity) {
        return dynamic_cast<const field::Worker*>(entity.get()) != nullptr;
    });
}

// Exact match on the number of T on the field: wanted 3 passes with 3 and fails with 2 or 4, and
// wanted 0 passes when there are none. A negative number never matches; the sign is tested first
// because the cast would turn -1 into the largest size_t.
template <typename T>
bool CountIs(const field::Field& field, std::int32_t wanted) {
    return wanted >= 0 && field.GetAll<T>().size() == static_cast<std::size_t>(wanted);
}

}  // namespace

EntityIsFilledChecker::EntityIsFilledChecker(std::shared_ptr<const EntityIsFilledCheckerData> data)
    : TutorialFinderChecker(std::move(data)) {}

bool EntityIsFilledChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    const std::shared_ptr<field::FilledEntity> entity = finder_->Get();
    return entity != nullptr && entity->IsFilled();
}

EntityIsOnFieldChecker::EntityIsOnFieldChecker(std::shared_ptr<const EntityIsOnFieldCheckerData> data,
                                               const field::Field& field)
    : TutorialFinderChecker(std::move(data)), field_(field) {}

bool EntityIsOnFieldChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    const std::shared_ptr<field::Entity> entity = finder_->Get();
    // The null test must come first, as HasEntity is given the dereferenced entity.
    return entity != nullptr && field_.HasEntity(*entity);
}

EntityNotNullChecker::EntityNotNullChecker(std::shared_ptr<const EntityNotNullCheckerData> data)
    : TutorialFinderChecker(std::move(data)) {}

bool EntityNotNullChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    return finder_->Get() != nullptr;
}

EntityRemovedChecker::EntityRemovedChecker(const field::Field& field,
                                           std::shared_ptr<const EntityRemovedCheckerData> data)
    : TutorialFinderChecker(std::move(data)), field_(field) {}

void EntityRemovedChecker::Initialize() {
    TutorialFinderChecker::Initialize();
    // The finder is asked once, here. Asking it again in Check could yield another entity, or
    // none, after the first one has gone, and the removal would be missed.
    entity_ = finder_ != nullptr ? finder_->Get() : nullptr;
}

bool EntityRemovedChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    // A null entity_ means nothing was found at the activation, which counts as already removed.
    return entity_ == nullptr || !field_.HasEntity(*entity_);
}

WorkerIsMiningChecker::WorkerIsMiningChecker(std::shared_ptr<const WorkerIsMiningCheckerData> data)
    : TutorialFinderChecker(std::move(data)) {}

bool WorkerIsMiningChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    const std::shared_ptr<field::Entity> entity = finder_->Get();
    // The cast gives null both for a missing entity and for one that is not a worker, so a single
    // test below covers the two cases.
    const auto* worker = dynamic_cast<const field::Worker*>(entity.get());
    return worker != nullptr && worker->IsMining();
}

FieldPositionIsValidChecker::FieldPositionIsValidChecker(
    std::shared_ptr<const FieldPositionIsValidCheckerData> data)
    : TutorialFinderChecker(std::move(data)) {}

bool FieldPositionIsValidChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    const common::Int2 cell = finder_->Get();
    // One nonzero coordinate is enough: (0, 5) and (3, 0) pass, and only (0, 0) fails.
    return cell.x != 0 || cell.y != 0;
}

PositionIsEmptyChecker::PositionIsEmptyChecker(std::shared_ptr<const PositionIsEmptyCheckerData> data,
                                               const field::Field& field)
    : TutorialFinderChecker(std::move(data)), field_(field) {}

bool PositionIsEmptyChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    return field_.Get(finder_->Get()) == nullptr;
}

MiningPositionIsValidChecker::MiningPositionIsValidChecker(
    std::shared_ptr<const MiningPositionIsValidCheckerData> data, const field::Field& field,
    const field::PathfindingInfoService& pathfinding)
    : TutorialFinderChecker(std::move(data)), field_(field), pathfinding_(pathfinding) {}

bool MiningPositionIsValidChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    const common::Int2 cell = finder_->Get();
    // A worker in the cell settles the answer as false, and pathfinding is then not asked at all.
    return !HoldsWorker(field_, cell) && pathfinding_.CanMineAt(cell);
}

WorkerAtPositionDynamicChecker::WorkerAtPositionDynamicChecker(
    std::shared_ptr<const WorkerAtPositionDynamicCheckerData> data, const field::Field& field)
    : TutorialFinderChecker(std::move(data)), field_(field) {}

bool WorkerAtPositionDynamicChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    return HoldsWorker(field_, finder_->Get());
}

WorkerAtPositionChecker::WorkerAtPositionChecker(std::shared_ptr<const WorkerAtPositionCheckerData> data,
                                                 const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool WorkerAtPositionChecker::Check() {
    for (const std::shared_ptr<field::Entity>& entity : field_.GetAll(Data().Pos)) {
        // The first worker in the cell decides. With Level 2 wanted and a level 1 worker listed
        // first, the answer is false even if a level 2 worker follows it.
        if (const auto* worker = dynamic_cast<const field::Worker*>(entity.get())) {
            return worker->Level() == Data().Level;
        }
    }
    return false;
}

WorkerCountChecker::WorkerCountChecker(std::shared_ptr<const WorkerCountCheckerData> data,
                                       const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool WorkerCountChecker::Check() {
    return CountIs<field::Worker>(field_, Data().Workers);
}

BarrelCountChecker::BarrelCountChecker(std::shared_ptr<const BarrelCountCheckerData> data,
                                       const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool BarrelCountChecker::Check() {
    return CountIs<field::Barrel>(field_, Data().Barrels);
}

MysteryBarrelCountChecker::MysteryBarrelCountChecker(
    std::shared_ptr<const MysteryBarrelCountCheckerData> data, const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool MysteryBarrelCountChecker::Check() {
    return CountIs<field::MysteryBarrel>(field_, Data().Barrels);
}

CoinCountChecker::CoinCountChecker(std::shared_ptr<const CoinCountCheckerData> data,
                                   const field::Field& field)
    : TutorialChecker(std::move(data)), field_(field) {}

bool CoinCountChecker::Check() {
    return CountIs<field::Coin>(field_, Data().Coins);
}

ObstacleDestroyedChecker::ObstacleDestroyedChecker(std::shared_ptr<const ObstacleDestroyedCheckerData> data,
                                                   field::EntityStateChanged& entityStateChanged)
    : TutorialChecker(std::move(data)), entityStateChanged_(entityStateChanged) {}

ObstacleDestroyedChecker::~ObstacleDestroyedChecker() {
    // The change handler captures this, so the subscription has to end before the object does.
    disposables_.Dispose();
}

void ObstacleDestroyedChecker::Initialize() {
    // Clear drops the subscription of an earlier activation, so that handlers do not pile up, and
    // leaves the container ready for the Add below.
    disposables_.Clear();
    // Reset before subscribing, so that a change seen in an earlier activation does not count and
    // one arriving during the subscription is not lost.
    isEntityFilled_ = false;
    disposables_.Add(entityStateChanged_.EntityChangeStream().Subscribe(
        [this](const std::shared_ptr<field::Entity>& entity) {
            const auto* filled = dynamic_cast<const field::FilledEntity*>(entity.get());
            // Changes of entities that are not fillable, or not yet full, are ignored. Nothing
            // here sets the flag back, so later changes cannot undo a pass.
            if (filled != nullptr && filled->IsFilled()) {
                OnEntityStateChanged();
            }
        }));
}

void ObstacleDestroyedChecker::Dispose() {
    disposables_.Clear();
}

GateFillStartedChecker::GateFillStartedChecker(std::shared_ptr<const GateFillStartedCheckerData> data,
                                               const field::Field& field)
    : TutorialTargetChecker(std::move(data)), field_(field) {}

bool GateFillStartedChecker::Check() {
    std::shared_ptr<field::Gate> gate;
    // The type of the pointer passed in tells TryGet what to look for, so changing the declaration
    // of gate changes the search.
    if (!field_.TryGet(gate)) {
        return Missing("the field holds no gate");
    }
    // The smallest progress passes: a ratio of 0.01 is enough, while exactly 0 is not.
    return gate->FillRatio() > 0.0F;
}

}  // namespace tobrins::tutorial
