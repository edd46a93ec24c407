/*
 * Decides what becomes of a dragged worker, wizard or dynamite when it is let go. The end of a
 * drag reaches OnEntityDrop, which refuses or corrects the cell and hands over to one routine per
 * class; these move, merge or swap the entity, collect a resource or chest, or blast a filled
 * entity. Changes of place go through field_, while Return only requests a transition, so a path
 * that leaves the entity where it was still has to call it. Payouts come before the paid thing
 * leaves the field, and a worker still on the field gets its mining direction last.
 */
#include "field/EntityDropService.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "balance/CardInfoProvider.h"
#include "common/CardType.h"
#include "common/Constants.h"
#include "common/Float2.h"
#include "common/ServerTime.h"
#include "common/ShaftType.h"
#include "config/ParametersConfig.h"
#include "field/DraggableExtensions.h"
#include "field/DynamiteExtension.h"
#include "field/EntityClasses.h"
#include "field/EntityStateChanged.h"
#include "field/EntityTransitionRequested.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/IActivatedEntity.h"
#include "field/IResourceEmitterSender.h"
#include "field/MiningService.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::field {

namespace {

using common::Direction;
using common::Int2;

const platform::log::FeatureLog& EntityDropServiceLog() {
    static const platform::log::FeatureLog log("EntityDropService");
    return log;
}

constexpr const char* kDropFieldSource = "field";

// Shares ownership with the given pointer. Null comes back both for another class and for a null
// entity, so the result of a lookup can be passed in unchecked.
template <typename T>
std::shared_ptr<T> DropAs(const std::shared_ptr<Entity>& entity) {
    return std::dynamic_pointer_cast<T>(entity);
}

// The point of the field under the entity's view, in cells: a cell's centre is whole.
common::Float2 DropFingerPoint(const Entity& entity) {
    const auto& size = common::Constants::Cell::Size;
    return {entity.WorldPosition().x / size.x - 0.5f, entity.WorldPosition().z / size.y - 0.5f};
}

// Left squared because it is only compared: a side neighbour scores 1, a diagonal one 1 + 1 = 2.
float DropDistanceSquared(Int2 cell, Int2 point) {
    const float dx = static_cast<float>(cell.x - point.x);
    const float dy = static_cast<float>(cell.y - point.y);
    return dx * dx + dy * dy;
}

// With the receive sound, as every payout of a drop.
userdata::ResourceGiverData DropGiverData(const platform::numeric::BigInteger& amount, std::string source) {
    userdata::ResourceGiverData data;
    data.Amount = amount;
    data.Source = std::move(source);
    return data;
}

// True for the eight cells around the centre, false for the centre itself: around (4, 4), (5, 5)
// counts and (6, 4) does not.
bool IsDropAround(Int2 cell, Int2 centre) {
    return cell != centre && std::abs(cell.x - centre.x) <= 1 && std::abs(cell.y - centre.y) <= 1;
}

}  // namespace

EntityDropService::EntityDropService(
    Field& field, IEntityDragService& entityDrag, EntityTransitionRequested& transitionRequested,
    const PathfindingInfoService& pathfindingInfoService, EntityStateChanged& entityStateChanged,
    const config::ParametersConfig& parameters, const NeighbourInfoService& neighbourInfoService,
    const balance::IEntityHealthInfoProvider& healthInfoProvider,
    const balance::IEntityDamageInfoProvider& damageInfoProvider, MiningService& miningService,
    const balance::CardInfoProvider& cardInfo, Payouts payouts)
    : field_(field),
      entityDrag_(entityDrag),
      transitionRequested_(transitionRequested),
      pathfindingInfoService_(pathfindingInfoService),
      entityStateChanged_(entityStateChanged),
      parameters_(parameters),
      neighbourInfoService_(neighbourInfoService),
      healthInfoProvider_(healthInfoProvider),
      damageInfoProvider_(damageInfoProvider),
      miningService_(miningService),
      cardInfo_(cardInfo),
      payouts_(payouts) {}

// The handler captures this, so the subscription has to end before the service does. The token is
// what Dispose needs to end it.
void EntityDropService::Initialize() {
    endDragToken_ = entityDrag_.EndDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, Int2 cell) { OnEntityDrop(entity, cell); });
}

// Clearing the token makes a second call, or one without Initialize, do nothing.
void EntityDropService::Dispose() {
    if (endDragToken_ != IEntityDragService::DragEvent::kNoToken) {
        entityDrag_.EndDrag().Remove(endDragToken_);
        endDragToken_ = IEntityDragService::DragEvent::kNoToken;
    }
}

void EntityDropService::OnEntityDrop(const std::shared_ptr<Entity>& entity, Int2 cell) {
    if (entity == nullptr) {
        return;
    }
    // An entity taken off the field while it was held (a zone transition, a level unload) lands
    // nowhere: nothing may merge into it or move it.
    if (!field_.HasEntity(*entity)) {
        Return(entity);
        return;
    }
    // While a tutorial cell is set, a drop anywhere else is sent back. The one exception is the
    // cell with y one higher when a filled entity covers it: with the tutorial cell (4, 5), a drop
    // on a rock at (4, 6) counts as (4, 5).
    if (tutorialDropPosition_.has_value()) {
        const Int2 tutorialCell = *tutorialDropPosition_;
        if (cell == tutorialCell + Int2{0, 1}) {
            const auto& atCell = field_.GetAll(cell);
            if (std::any_of(atCell.begin(), atCell.end(), [](const std::shared_ptr<Entity>& present) {
                    return dynamic_cast<const FilledEntity*>(present.get()) != nullptr;
                })) {
                cell = tutorialCell;
            }
        }
        if (cell != tutorialCell) {
            Return(entity);
            return;
        }
    }
    // The entity may already be moved here. The cell handed on is then the one it now stands on,
    // or its unchanged own cell if no free one was reachable.
    if (!FieldExtensions::Contains(field_, cell)) {
        cell = MoveToNearestReachable(entity);
    }
    if (auto worker = DropAs<Worker>(entity)) {
        WorkerDrop(worker, cell);
    } else if (auto wizard = DropAs<Wizard>(entity)) {
        WizardDrop(wizard, cell);
    } else if (auto dynamite = DropAs<Dynamite>(entity)) {
        DynamiteDrop(dynamite, cell);
    }
}

// Places the worker first and chooses its mining direction afterwards, because the direction
// depends on the cell it ends up on. The direction stays Undefined unless WorkerOnEntity sets the
// worker beside a filled entity.
void EntityDropService::WorkerDrop(const std::shared_ptr<Worker>& worker, Int2 cell) {
    Direction direction = Direction::Undefined;
    if (auto target = FirstOtherAt(cell, *worker)) {
        WorkerOnEntity(worker, target, direction);
    } else {
        // Without a path from its present cell the worker is not moved, and the Return below then
        // concerns the cell it came from.
        if (pathfindingInfoService_.AreNodesConnected(worker->GridPosition(), cell)) {
            field_.MoveTo(worker, cell);
        }
        Return(worker);
    }
    // A merge has taken the worker off the field, so it must not be given anything to mine.
    if (!field_.HasEntity(*worker)) {
        return;
    }
    // Overrides the direction found above, but only for a worker standing in the front zone of the
    // gate with the smallest y. Elsewhere the normal choice below applies.
    if (prioritizeGateMining_) {
        const auto& gates = field_.GetAll<Gate>();
        // min_element on an empty list would give the end iterator, which must not be
        // dereferenced.
        if (!gates.empty()) {
            const auto lowest =
                *std::min_element(gates.begin(), gates.end(), [](const auto& left, const auto& right) {
                    return left->GridPosition().y < right->GridPosition().y;
                });
            const auto front = PathfindingInfoService::GetFrontBufferZone(lowest->Cells());
            if (std::find(front.begin(), front.end(), worker->GridPosition()) != front.end()) {
                miningService_.SetMiningDirection(
                    worker, NeighbourInfoService::GetDirection(worker->GridPosition(), *lowest));
                return;
            }
        }
    }
    // A worker dropped on a filled entity mines that one, as the player pointed at it; any other
    // placement leaves the choice to the mining service.
    if (direction == Direction::Undefined) {
        miningService_.TrySetTheBestMiningDirection(worker);
    } else {
        miningService_.SetMiningDirection(worker, direction);
    }
}

// Works in two steps: a filled entity or a decoration cannot be stood on, so the worker is first
// put on a reachable cell near the drop; then whatever else covers the resulting position decides
// between merge, exchange and collecting.
void EntityDropService::WorkerOnEntity(const std::shared_ptr<Worker>& worker,
                                       const std::shared_ptr<Entity>& target, Direction& direction) {
    Int2 position = target->GridPosition();
    if (dynamic_cast<const FilledEntity*>(target.get()) != nullptr) {
        Int2 standing;
        // If no cell is reachable, position stays on the target and direction stays Undefined. The
        // lookup below then finds the filled entity itself, which TryLandOn declines, and the
        // worker is returned.
        if (TryGetNearestReachable(*worker, standing)) {
            field_.MoveTo(worker, standing);
            direction = NeighbourInfoService::GetDirection(standing, *target);
            position = standing;
        }
    } else if (dynamic_cast<const Decoration*>(target.get()) != nullptr) {
        position = MoveToNearestReachable(worker);
    }
    const auto covering = FirstOtherAt(position, *worker);
    if (auto other = DropAs<Worker>(covering)) {
        if (DraggableExtensions::CanMerge(*worker, *other)) {
            // The worker on the field survives and goes up one level, say from 3 to 4, while the
            // dragged one is removed. The flag is set before the removal so that code reacting to
            // it can already read it.
            other->SetLevel(other->Level() + 1);
            worker->SetIsDeletedAfterMerge(true);
            field_.RemoveFromField(worker, common::ServerTime::CurrentUtc());
            entityStateChanged_.Dispatch(other);
            entityStateChanged_.OnWorkerMerged(other);
        } else {
            // The exchange may fail for want of a free cell; both are returned either way. The
            // other worker may now stand elsewhere, so its old mining link is dropped before a new
            // direction is sought.
            ChangeEntitiesPosition(other, worker, position);
            Return(worker);
            Return(other);
            miningService_.RemoveWorkerFromEntity(other);
            miningService_.TrySetTheBestMiningDirection(other);
        }
    } else if (auto wizard = DropAs<Wizard>(covering)) {
        ChangeEntitiesPosition(wizard, worker, position);
        Return(worker);
        Return(wizard);
    } else if (covering != nullptr) {
        TryLandOn(worker, covering);
    }
    Return(worker);
}

// Follows the same two steps as WorkerOnEntity, without merging or mining of its own. The state
// change at the end is dispatched on every path, even when the wizard did not move.
void EntityDropService::WizardDrop(const std::shared_ptr<Wizard>& wizard, Int2 cell) {
    if (auto target = FirstOtherAt(cell, *wizard)) {
        Int2 position = target->GridPosition();
        if (dynamic_cast<const FilledEntity*>(target.get()) != nullptr) {
            Int2 standing;
            if (TryGetNearestReachable(*wizard, standing)) {
                field_.MoveTo(wizard, standing);
                position = standing;
            }
        } else if (dynamic_cast<const Decoration*>(target.get()) != nullptr) {
            position = MoveToNearestReachable(wizard);
        }
        // A second wizard here leads to no action: the dragged one is only returned. A worker
        // changes places with it and then needs a new mining direction.
        const auto covering = FirstOtherAt(position, *wizard);
        if (auto worker = DropAs<Worker>(covering)) {
            ChangeEntitiesPosition(worker, wizard, position);
            Return(wizard);
            Return(worker);
            miningService_.RemoveWorkerFromEntity(worker);
            miningService_.TrySetTheBestMiningDirection(worker);
        } else if (covering != nullptr && DropAs<Wizard>(covering) == nullptr) {
            TryLandOn(wizard, covering);
        }
        Return(wizard);
    } else {
        if (pathfindingInfoService_.AreNodesConnected(wizard->GridPosition(), cell)) {
            field_.MoveTo(wizard, cell);
        }
        Return(wizard);
    }
    entityStateChanged_.Dispatch(wizard);
}

// Tries the cases in turn: empty cell, other dynamite, filled entity, resource or chest,
// decoration. What fits none of them sends the dynamite back.
void EntityDropService::DynamiteDrop(const std::shared_ptr<Dynamite>& dynamite, Int2 cell) {
    const auto target = field_.Get(cell);
    if (target == nullptr) {
        // The cell must be both free and connected to the dynamite's present cell; otherwise it
        // stays where it was.
        if (field_.IsFree(cell) &&
            pathfindingInfoService_.AreNodesConnected(dynamite->GridPosition(), cell)) {
            field_.MoveTo(dynamite, cell);
        }
        Return(dynamite);
        return;
    }
    if (auto other = DropAs<Dynamite>(target)) {
        if (DraggableExtensions::CanMerge(*dynamite, *other)) {
            other->SetLevel(other->Level() + 1);
            dynamite->SetIsDeletedAfterMerge(true);
            field_.RemoveFromField(dynamite, common::ServerTime::CurrentUtc());
        } else {
            Return(dynamite);
        }
        return;
    }
    if (auto filled = DropAs<FilledEntity>(target)) {
        const auto* activated = dynamic_cast<const IActivatedEntity*>(filled.get());
        const auto* shaft = dynamic_cast<const Shaft*>(filled.get());
        // A blast needs a target that is not yet filled and not activated, and a shaft must not be
        // a Smithy. Classes without IActivatedEntity pass the second test.
        const bool blastable = !filled->IsFilled() && (activated == nullptr || !activated->IsActivated()) &&
                               (shaft == nullptr || shaft->Type() != common::ShaftType::Smithy);
        if (blastable) {
            DynamiteOnFillEntity(dynamite, filled);
        } else {
            Return(dynamite);
        }
        return;
    }
    if (TryLandOn(dynamite, target)) {
        return;
    }
    if (DropAs<Decoration>(target) != nullptr) {
        const Int2 ownCell = dynamite->GridPosition();
        // MoveToNearestReachable gives back the own cell without calling Return when it finds
        // nothing, so the transition has to be requested here.
        if (MoveToNearestReachable(dynamite) == ownCell) {
            Return(dynamite);
        }
        return;
    }
    Return(dynamite);
}

// Spends the dynamite to raise the target's fill ratio, provided at least one cell of the zone
// around the target is connected to the dynamite's cell. One such cell is enough; the target's own
// cells need not be reachable.
void EntityDropService::DynamiteOnFillEntity(const std::shared_ptr<Dynamite>& dynamite,
                                             const std::shared_ptr<FilledEntity>& target) {
    const auto zone = PathfindingInfoService::AddBufferZone(target->Cells());
    if (!std::any_of(zone.begin(), zone.end(), [&](Int2 cell) {
            return pathfindingInfoService_.AreNodesConnected(dynamite->GridPosition(), cell);
        })) {
        // A refused blast leaves the dynamite unspent, so it is not counted as used.
        Return(dynamite);
        return;
    }
    entityStateChanged_.OnDynamiteUsed();
    const float amount = DynamiteExtension::GetEntityAmountToFill(
        *dynamite, *target, healthInfoProvider_, damageInfoProvider_, parameters_.WorkerDamageModifier,
        static_cast<float>(parameters_.DynamiteDamageModifierSeconds),
        cardInfo_.CalculateParameter(common::CardType::Dynamite));
    // The amount is added to what is already there: a ratio of 0.25 and an amount of 0.5 give
    // 0.75.
    target->SetFillRatio(target->FillRatio() + amount);
    entityStateChanged_.Dispatch(target);
    field_.RemoveFromField(dynamite, common::ServerTime::CurrentUtc());
    // A filled target needs no more mining, so workers are called over only to one that survived
    // the blast.
    if (target->IsFilled()) {
        return;
    }
    RedirectWorkersTo(target);
}

// Turns workers next to the target towards it if that pays off. Only those already mining
// something else are considered; idle workers and those on the target keep their state.
void EntityDropService::RedirectWorkersTo(const std::shared_ptr<FilledEntity>& target) {
    for (const Int2 cell : PathfindingInfoService::GetBufferZone(target->Cells())) {
        auto worker = DropAs<Worker>(field_.Get(cell));
        std::shared_ptr<FilledEntity> mined;
        // The order matters: mined has a value to compare only after TryGetMinedEntity has
        // succeeded, and that call needs a worker.
        if (worker == nullptr || !miningService_.TryGetMinedEntity(*worker, mined) || mined == target) {
            continue;
        }
        const float time = miningService_.GetRemainingTimeWithWorker(*worker, *target);
        const double minedTime = mined->RemainingTime().count();
        EntityDropServiceLog().Log(
            "PRUVO2-2485 WorkerPos:({}, {}) WorkerLevel:{}\nEntity Choosed by Dynamite - Level:{} Time:{}\n"
            "Currently mined entity - Level:{} Time:{}",
            worker->GridPosition().x, worker->GridPosition().y, worker->Level(), target->Level(), time,
            mined->Level(), minedTime);
        // The target must be of at least the same level and strictly quicker to finish. At equal
        // levels a time of 8 against 10 switches the worker, 10 against 10 does not.
        if (target->Level() >= mined->Level() && static_cast<double>(time) < minedTime) {
            miningService_.SetMiningDirection(
                worker, NeighbourInfoService::GetDirection(worker->GridPosition(), *target));
        }
    }
}

// True means the drop is dealt with, including a refusal that only returned the dragged entity, so
// the caller need not call Return. False means nothing was touched.
bool EntityDropService::TryLandOn(const std::shared_ptr<Entity>& dragged,
                                  const std::shared_ptr<Entity>& target) {
    if (auto resource = DropAs<Resource>(target)) {
        LandOnResource(dragged, resource);
        return true;
    }
    if (auto chest = DropAs<Chest>(target)) {
        LandOnChest(dragged, chest);
        return true;
    }
    return false;
}

void EntityDropService::LandOnResource(const std::shared_ptr<Entity>& dragged,
                                       const std::shared_ptr<Resource>& resource) {
    // This list has to match the branches of PayResource. A class named here but missing there
    // would be removed without a payout.
    const bool paid = DropAs<Coin>(resource) || DropAs<Elixir>(resource) || DropAs<Gem>(resource) ||
                      DropAs<Cone>(resource) || DropAs<Crown>(resource) || DropAs<Key>(resource) ||
                      DropAs<Crystal>(resource);
    if (!paid) {
        // The resource stays where it is rather than vanish unpaid.
        EntityDropServiceLog().Error("Unsupported dropped on resource.");
        Return(dragged);
        return;
    }
    PayResource(*resource);
    // Cones and resources that came from a barrel do not feed the piggy bank.
    if (DropAs<Cone>(resource) == nullptr && !resource->IsBarrelSource()) {
        payouts_.piggyBank.TryAddGems();
    }
    payouts_.emitter.Send(*resource);
    // The cell is read while the resource still stands on it, and the dragged entity moves in only
    // after the removal, so the two never share it.
    const Int2 cell = resource->GridPosition();
    field_.RemoveFromField(resource, common::ServerTime::CurrentUtc());
    field_.MoveTo(dragged, cell);
    Return(dragged);
}

// The first matching class pays and an unknown one pays nothing, which is why LandOnResource
// filters beforehand. Crowns, keys and crystals are added to their resource directly, the others
// go through the giver.
void EntityDropService::PayResource(const Resource& resource) {
    const auto& value = resource.Value();
    if (dynamic_cast<const Coin*>(&resource) != nullptr) {
        payouts_.giver.GiveSoft(DropGiverData(value, {}));
    } else if (dynamic_cast<const Elixir*>(&resource) != nullptr) {
        payouts_.giver.GiveElixir(DropGiverData(value, kDropFieldSource));
    } else if (dynamic_cast<const Gem*>(&resource) != nullptr) {
        payouts_.giver.GiveHard(DropGiverData(value, kDropFieldSource));
    } else if (dynamic_cast<const Cone*>(&resource) != nullptr) {
        payouts_.giver.GiveCones(payouts_.cones.GetConesData(value, kDropFieldSource));
    } else if (dynamic_cast<const Crown*>(&resource) != nullptr) {
        payouts_.crowns.CrownResource().ReadWrite().IncrementWithRedraw(value, true);
    } else if (dynamic_cast<const Key*>(&resource) != nullptr) {
        payouts_.keys.KeyResource().ReadWrite().IncrementWithRedrawByLevel(
            value, payouts_.persistent.ReadOnly().Level(), true);
    } else if (dynamic_cast<const Crystal*>(&resource) != nullptr) {
        payouts_.crystals.CrystalResource().IncrementWithRedraw(value, true);
    }
}

void EntityDropService::LandOnChest(const std::shared_ptr<Entity>& dragged,
                                    const std::shared_ptr<Chest>& chest) {
    if (!payouts_.chests.CanOpenChests()) {
        // Taking the chest off the field now would lose its rewards.
        EntityDropServiceLog().Warning("The chest \"{}\" cannot be opened yet; it stays on the field",
                                       chest->ChestId());
        Return(dragged);
        return;
    }
    // The rewards are handed over before the chest is removed. The piggy bank is fed last, so a
    // chest that could not be opened adds nothing to it.
    payouts_.chests.AddResourcesAndShowPopup(chest->ChestId(), chest->Source(), chest->Rewards());
    const Int2 cell = chest->GridPosition();
    field_.RemoveFromField(chest, common::ServerTime::CurrentUtc());
    field_.MoveTo(dragged, cell);
    Return(dragged);
    payouts_.piggyBank.TryAddGems();
}

// Makes room for the dragged entity on the cell. Neighbours simply swap; otherwise the staying one
// moves to a free cell beside it, or failing that to the nearest one the pathfinding offers. False
// means no cell was found and neither has moved.
bool EntityDropService::ChangeEntitiesPosition(const std::shared_ptr<Entity>& staying,
                                               const std::shared_ptr<Entity>& dragged, Int2 cell) {
    const Int2 stayingCell = staying->GridPosition();
    if (IsDropAround(dragged->GridPosition(), stayingCell)) {
        field_.Swap(staying, dragged);
        return true;
    }
    std::optional<Int2> found;
    float best = std::numeric_limits<float>::max();
    for (const Int2 around : NeighbourInfoService::GetNeighbourCoordsWithDiagonals(stayingCell)) {
        if (!field_.IsFree(around)) {
            continue;
        }
        const float distance = DropDistanceSquared(around, cell);
        // If the cell is the staying entity's own, a free side cell (1) beats a diagonal one (2).
        // The strict comparison keeps the first of equals.
        if (distance < best) {
            best = distance;
            found = around;
        }
    }
    if (!found.has_value()) {
        Int2 reachable;
        if (pathfindingInfoService_.TryGetNearestEmptyFieldCell(
                stayingCell, {static_cast<float>(cell.x), static_cast<float>(cell.y)}, reachable,
                dragged->GridPosition())) {
            found = reachable;
        }
    }
    if (!found.has_value()) {
        return false;
    }
    // The staying entity leaves first, so that the cell is clear when the dragged one arrives.
    field_.MoveTo(staying, *found);
    field_.MoveTo(dragged, cell);
    return true;
}

// Returns the cell the entity stands on afterwards, moved or not, so callers can go on with it
// without checking for failure.
Int2 EntityDropService::MoveToNearestReachable(const std::shared_ptr<Entity>& entity) {
    Int2 cell;
    if (!TryGetNearestReachable(*entity, cell)) {
        return entity->GridPosition();
    }
    field_.MoveTo(entity, cell);
    Return(entity);
    return cell;
}

// The search starts from the entity's grid cell and aims at the point under its view, not at the
// cell reported by the drag.
bool EntityDropService::TryGetNearestReachable(const Entity& entity, Int2& cell) const {
    return pathfindingInfoService_.TryGetNearestEmptyFieldCell(entity.GridPosition(), DropFingerPoint(entity),
                                                               cell, entity.GridPosition());
}

// The dragged entity can itself be listed in the cell, as when it is let go where it stood;
// without the exception it would become its own target. Null means that nobody else is there.
std::shared_ptr<Entity> EntityDropService::FirstOtherAt(Int2 cell, const Entity& except) const {
    for (const auto& entity : field_.GetAll(cell)) {
        if (entity.get() != &except) {
            return entity;
        }
    }
    return nullptr;
}

// Changes neither the cell nor the mining state, so it may follow a move as well as a refusal.
void EntityDropService::Return(const std::shared_ptr<Entity>& entity) {
    transitionRequested_.Dispatch(entity);
}

}  // namespace tobrins::field
