#pragma once

#include <memory>
#include <optional>

#include "common/Direction.h"
#include "common/Int2.h"
#include "field/IEntityDragService.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class CardInfoProvider;
class IEntityDamageInfoProvider;
class IEntityHealthInfoProvider;
}  // namespace tobrins::balance

namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::meta::chests {
class ChestService;
}
namespace tobrins::meta::cones {
class ConesRewardLineInfoProvider;
}
namespace tobrins::meta::piggybank {
class PiggyBankService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}

namespace tobrins::userdata {
class ICrownResourceProvider;
class ICrystalResourceProvider;
class IKeyResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::field {

class Chest;
class Dynamite;
class Entity;
class EntityStateChanged;
class EntityTransitionRequested;
class Field;
class FilledEntity;
class IResourceEmitterSender;
class MiningService;
class NeighbourInfoService;
class PathfindingInfoService;
class Resource;
class Wizard;
class Worker;

// What a released drag does: the dragged tobrin, wizard or dynamite moves, merges with its equal,
// trades places, collects what it lands on, settles by a rock to mine it, or blasts a fill entity.
// It is the first listener of the drag's end, so every other listener sees the field after the drop.
// Every change goes through the field's streams; the dragged entity's view is then always sent
// gliding back to its cell, old or new.
class EntityDropService {
public:
    // The services the drop pays through when the dragged entity lands on a resource or a chest.
    struct Payouts {
        userdata::IKeyResourceProvider& keys;
        userdata::ICrownResourceProvider& crowns;
        meta::chests::ChestService& chests;
        IResourceEmitterSender& emitter;
        meta::rewards::ResourceGiver& giver;
        const userdata::IUserDataProxy<userdata::PersistentData>& persistent;
        const meta::cones::ConesRewardLineInfoProvider& cones;
        userdata::ICrystalResourceProvider& crystals;
        meta::piggybank::PiggyBankService& piggyBank;
    };

    EntityDropService(Field& field, IEntityDragService& entityDrag,
                      EntityTransitionRequested& transitionRequested,
                      const PathfindingInfoService& pathfindingInfoService,
                      EntityStateChanged& entityStateChanged, const config::ParametersConfig& parameters,
                      const NeighbourInfoService& neighbourInfoService,
                      const balance::IEntityHealthInfoProvider& healthInfoProvider,
                      const balance::IEntityDamageInfoProvider& damageInfoProvider,
                      MiningService& miningService, const balance::CardInfoProvider& cardInfo,
                      Payouts payouts);
    EntityDropService(const EntityDropService&) = delete;
    EntityDropService& operator=(const EntityDropService&) = delete;

    void Initialize();
    void Dispose();

    // Set by the tutorial: the only cell a drop is accepted on.
    const std::optional<common::Int2>& TutorialDropPosition() const { return tutorialDropPosition_; }
    void SetTutorialDropPosition(std::optional<common::Int2> cell) { tutorialDropPosition_ = cell; }
    // Set by the tutorial: a tobrin dropped in front of the lowest gate mines the gate.
    bool PrioritizeGateMining() const { return prioritizeGateMining_; }
    void SetPrioritizeGateMining(bool prioritize) { prioritizeGateMining_ = prioritize; }

    void OnEntityDrop(const std::shared_ptr<Entity>& entity, common::Int2 cell);

private:
    void WorkerDrop(const std::shared_ptr<Worker>& worker, common::Int2 cell);
    void WorkerOnEntity(const std::shared_ptr<Worker>& worker, const std::shared_ptr<Entity>& target,
                        common::Direction& direction);
    void WizardDrop(const std::shared_ptr<Wizard>& wizard, common::Int2 cell);
    void DynamiteDrop(const std::shared_ptr<Dynamite>& dynamite, common::Int2 cell);
    void DynamiteOnFillEntity(const std::shared_ptr<Dynamite>& dynamite,
                              const std::shared_ptr<FilledEntity>& target);
    void RedirectWorkersTo(const std::shared_ptr<FilledEntity>& target);
    // The dragged entity collects the resource or chest it was dropped on; false for anything else.
    bool TryLandOn(const std::shared_ptr<Entity>& dragged, const std::shared_ptr<Entity>& target);
    void LandOnResource(const std::shared_ptr<Entity>& dragged, const std::shared_ptr<Resource>& resource);
    void LandOnChest(const std::shared_ptr<Entity>& dragged, const std::shared_ptr<Chest>& chest);
    void PayResource(const Resource& resource);
    // The staying entity makes room for the dragged one at cell; false when nothing could move.
    bool ChangeEntitiesPosition(const std::shared_ptr<Entity>& staying,
                                const std::shared_ptr<Entity>& dragged, common::Int2 cell);
    // Moves the entity to the empty cell it can reach nearest to its finger point (its own cell
    // counting as empty) and returns it; the cell it ends on.
    common::Int2 MoveToNearestReachable(const std::shared_ptr<Entity>& entity);
    bool TryGetNearestReachable(const Entity& entity, common::Int2& cell) const;
    std::shared_ptr<Entity> FirstOtherAt(common::Int2 cell, const Entity& except) const;
    void Return(const std::shared_ptr<Entity>& entity);

    Field& field_;
    IEntityDragService& entityDrag_;
    EntityTransitionRequested& transitionRequested_;
    const PathfindingInfoService& pathfindingInfoService_;
    EntityStateChanged& entityStateChanged_;
    const config::ParametersConfig& parameters_;
    const NeighbourInfoService& neighbourInfoService_;
    const balance::IEntityHealthInfoProvider& healthInfoProvider_;
    const balance::IEntityDamageInfoProvider& damageInfoProvider_;
    MiningService& miningService_;
    const balance::CardInfoProvider& cardInfo_;
    Payouts payouts_;
    std::optional<common::Int2> tutorialDropPosition_;
    bool prioritizeGateMining_ = false;
    IEntityDragService::DragEvent::Token endDragToken_ = IEntityDragService::DragEvent::kNoToken;
};

}  // namespace tobrins::field
