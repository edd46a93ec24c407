/*
 * Declares the checkers that judge the mine field, each pairing a data type with one condition.
 * The base follows from what the condition depends on: TutorialFinderChecker where the data names
 * a finder, whose kind is the second template argument, TutorialTargetChecker where the object
 * sought may be missing from the field, and TutorialChecker for the rest. The field, the
 * pathfinding and the change stream come in as references kept for the checker's whole life, so
 * they must outlive it.
 */
#pragma once

#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/BarrelCountCheckerData.h"
#include "tutorial/nodes/checkers/CoinCountCheckerData.h"
#include "tutorial/nodes/checkers/EntityIsFilledCheckerData.h"
#include "tutorial/nodes/checkers/EntityIsOnFieldCheckerData.h"
#include "tutorial/nodes/checkers/EntityNotNullCheckerData.h"
#include "tutorial/nodes/checkers/EntityRemovedCheckerData.h"
#include "tutorial/nodes/checkers/FieldPositionIsValidCheckerData.h"
#include "tutorial/nodes/checkers/GateFillStartedCheckerData.h"
#include "tutorial/nodes/checkers/MiningPositionIsValidCheckerData.h"
#include "tutorial/nodes/checkers/MysteryBarrelCountCheckerData.h"
#include "tutorial/nodes/checkers/ObstacleDestroyedCheckerData.h"
#include "tutorial/nodes/checkers/PositionIsEmptyCheckerData.h"
#include "tutorial/nodes/checkers/TutorialFinderChecker.h"
#include "tutorial/nodes/checkers/TutorialTargetChecker.h"
#include "tutorial/nodes/checkers/WorkerAtPositionCheckerData.h"
#include "tutorial/nodes/checkers/WorkerAtPositionDynamicCheckerData.h"
#include "tutorial/nodes/checkers/WorkerCountCheckerData.h"
#include "tutorial/nodes/checkers/WorkerIsMiningCheckerData.h"

namespace tobrins::field {
// Declaring the names is enough here, since the classes below hold these types only by reference
// or through shared_ptr.
class Entity;
class EntityStateChanged;
class Field;
class PathfindingInfoService;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// The checkers of the mine field. Those with a finder ask it again on every check; a checker
// whose finder port is empty answers false (logged once per activation).

class EntityIsFilledChecker final
    : public TutorialFinderChecker<EntityIsFilledCheckerData, FilledEntityResultFinder> {
public:
    explicit EntityIsFilledChecker(std::shared_ptr<const EntityIsFilledCheckerData> data);
    bool Check() override;
};

// Stricter than EntityNotNullChecker: an entity must be found, and the field must also hold it at
// the moment of the check.
class EntityIsOnFieldChecker final
    : public TutorialFinderChecker<EntityIsOnFieldCheckerData, EntityResultFinder> {
public:
    EntityIsOnFieldChecker(std::shared_ptr<const EntityIsOnFieldCheckerData> data, const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// Takes no field, because whether the found entity still stands on it plays no part in the answer.
class EntityNotNullChecker final
    : public TutorialFinderChecker<EntityNotNullCheckerData, EntityResultFinder> {
public:
    explicit EntityNotNullChecker(std::shared_ptr<const EntityNotNullCheckerData> data);
    bool Check() override;
};

// Its target is fixed at the activation: the entity the finder found then (none passes at once).
class EntityRemovedChecker final
    : public TutorialFinderChecker<EntityRemovedCheckerData, EntityResultFinder> {
public:
    EntityRemovedChecker(const field::Field& field, std::shared_ptr<const EntityRemovedCheckerData> data);
    // Has to run before Check: until then entity_ is null, and a checker with a linked finder
    // would pass at once.
    void Initialize() override;
    bool Check() override;

private:
    const field::Field& field_;
    // Shared ownership keeps the entity alive after the field lets go of it, so Check can still
    // ask about it. It is held until the next Initialize replaces it or the checker is destroyed.
    std::shared_ptr<field::Entity> entity_;
};

// The finder may name an entity of any class; one that is not a worker fails the check.
class WorkerIsMiningChecker final
    : public TutorialFinderChecker<WorkerIsMiningCheckerData, EntityResultFinder> {
public:
    explicit WorkerIsMiningChecker(std::shared_ptr<const WorkerIsMiningCheckerData> data);
    bool Check() override;
};

// Judges the coordinates alone without asking the field, so a cell such as (-1, 4) passes wherever
// the playable area ends.
class FieldPositionIsValidChecker final
    : public TutorialFinderChecker<FieldPositionIsValidCheckerData, GridCellFinder> {
public:
    explicit FieldPositionIsValidChecker(std::shared_ptr<const FieldPositionIsValidCheckerData> data);
    bool Check() override;
};

// A cell outside the playable area holds nothing, so it passes there.
class PositionIsEmptyChecker final
    : public TutorialFinderChecker<PositionIsEmptyCheckerData, GridCellFinder> {
public:
    PositionIsEmptyChecker(std::shared_ptr<const PositionIsEmptyCheckerData> data, const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// Needs both services: the field tells whether a worker already occupies the cell, and the
// pathfinding whether it can be mined at.
class MiningPositionIsValidChecker final
    : public TutorialFinderChecker<MiningPositionIsValidCheckerData, GridCellFinder> {
public:
    MiningPositionIsValidChecker(std::shared_ptr<const MiningPositionIsValidCheckerData> data,
                                 const field::Field& field, const field::PathfindingInfoService& pathfinding);
    bool Check() override;

private:
    const field::Field& field_;
    const field::PathfindingInfoService& pathfinding_;
};

// Accepts a worker of any level, in whichever cell the finder names at each check.
class WorkerAtPositionDynamicChecker final
    : public TutorialFinderChecker<WorkerAtPositionDynamicCheckerData, GridCellFinder> {
public:
    WorkerAtPositionDynamicChecker(std::shared_ptr<const WorkerAtPositionDynamicCheckerData> data,
                                   const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// Cell and level are both fixed in the data, so no finder is involved. A cell without a worker
// fails whatever Level says.
class WorkerAtPositionChecker final : public TutorialChecker<WorkerAtPositionCheckerData> {
public:
    WorkerAtPositionChecker(std::shared_ptr<const WorkerAtPositionCheckerData> data,
                            const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// The counts are equal or the check fails: more than the wanted number fails too.
class WorkerCountChecker final : public TutorialChecker<WorkerCountCheckerData> {
public:
    WorkerCountChecker(std::shared_ptr<const WorkerCountCheckerData> data, const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// With Barrels at 2, the check fails at one barrel, passes at two and fails again at three.
class BarrelCountChecker final : public TutorialChecker<BarrelCountCheckerData> {
public:
    BarrelCountChecker(std::shared_ptr<const BarrelCountCheckerData> data, const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// The wanted number is called Barrels in this data too, but what is counted is MysteryBarrel.
class MysteryBarrelCountChecker final : public TutorialChecker<MysteryBarrelCountCheckerData> {
public:
    MysteryBarrelCountChecker(std::shared_ptr<const MysteryBarrelCountCheckerData> data,
                              const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// Counts the Coin entities lying on the field, not an amount of money.
class CoinCountChecker final : public TutorialChecker<CoinCountCheckerData> {
public:
    CoinCountChecker(std::shared_ptr<const CoinCountCheckerData> data, const field::Field& field);
    bool Check() override;

private:
    const field::Field& field_;
};

// Passes, from the first such change on, once any filled entity (rock, gate, shaft, portal)
// reports a change after the activation; it hears the changes between Initialize and Dispose.
class ObstacleDestroyedChecker final : public TutorialChecker<ObstacleDestroyedCheckerData> {
public:
    ObstacleDestroyedChecker(std::shared_ptr<const ObstacleDestroyedCheckerData> data,
                             field::EntityStateChanged& entityStateChanged);
    ~ObstacleDestroyedChecker() override;

    void Initialize() override;
    void Dispose() override;
    bool Check() override { return isEntityFilled_; }

private:
    void OnEntityStateChanged() { isEntityFilled_ = true; }

    field::EntityStateChanged& entityStateChanged_;
    platform::reactive::CompositeDisposable disposables_;
    // Set by the change handler and reset only in Initialize. Dispose leaves it alone, so Check
    // keeps its last answer after the subscription has ended.
    bool isEntityFilled_ = false;
};

// A field without a gate answers false (logged once per activation).
class GateFillStartedChecker final : public TutorialTargetChecker<GateFillStartedCheckerData> {
public:
    GateFillStartedChecker(std::shared_ptr<const GateFillStartedCheckerData> data, const field::Field& field);
    // Reads the ratio on each call and remembers nothing, so the answer would return to false if
    // the ratio fell back to 0.
    bool Check() override;

private:
    const field::Field& field_;
};

}  // namespace tobrins::tutorial
