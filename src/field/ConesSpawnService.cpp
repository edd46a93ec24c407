/*
 * Turns one completed drop timer into cones on the field. TrySpawnCone runs through the refusals
 * first, then computes the amount, asks the position finder for a place and either grows the cone
 * found there or adds a new one. The views only animate the flight, as the value is already on the
 * cone when it starts. Subscribers are told last, after the field has been dealt with.
 */
#include "field/ConesSpawnService.h"

#include <utility>
#include <variant>

#include "balance/ConesFormulaInfo.h"
#include "field/Cone.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/IConeSpawnViews.h"
#include "field/MiningService.h"
#include "field/Worker.h"
#include "meta/cones/ConesRewardsManager.h"
#include "platform/log/Logger.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"

namespace tobrins::field {

using platform::log::Logger;
using platform::numeric::BigInteger;

// The position finder is built from the stored services_, not from the moved-from parameter, so
// services_ has to stay declared before positionFinder_.
ConesSpawnService::ConesSpawnService(Services services)
    : services_(std::move(services)),
      positionFinder_(services_.level, services_.pathfinding, services_.field) {}

ConesSpawnService::~ConesSpawnService() = default;

void ConesSpawnService::TrySpawnCone(const std::shared_ptr<Worker>& worker, std::int32_t interval) {
    if (!worker) {
        return;
    }
    const meta::cones::ConesRewardsManager& manager = services_.manager;
    const userdata::ConesUserData& conesData = services_.conesData.ReadOnly();
    if (manager.IsHideMechanicState()) {
        Logger::Log("Cones> Cannot spawn cones. Cause mechanic is hide");
        return;
    }
    if (conesData.IsPreFinalState()) {
        Logger::Log("Cones> Cannot spawn cones. Cause block by pre end state");
        return;
    }
    if (manager.IsAllRewardsClaimed()) {
        Logger::Log("Cones> Cannot spawn cones. Cause all rewards claimed");
        return;
    }
    if (manager.IsEnoughConesForAllAwards(services_.cones.ReadOnly().Value())) {
        Logger::Log("Cones> Cannot spawn cones. Cause amount enough for all rewards claim.");
        return;
    }
    // While the player's first line runs, a running event does not stop the drops.
    if (services_.eventState.Value() == events::EventState::ReadyToPlay && conesData.WasFirstConeEventEnd) {
        Logger::Log("Cones> Cannot spawn cones. Cause event state is ReadyToPlay.");
        return;
    }
    std::shared_ptr<FilledEntity> minedEntity;
    if (!services_.mining.TryGetMinedEntity(*worker, minedEntity) || !minedEntity) {
        Logger::Error("Cones> Cannot spawn cones. Cannot get mined entity");
        return;
    }
    if (!services_.views.HasWorldView(*minedEntity)) {
        Logger::Error("Cones> Can't get worker target view");
        return;
    }
    const BigInteger amount{services_.formula.GetCones(worker->Level(), minedEntity->Level(), interval)};
    // Has to come before the place is chosen, because GetPositionForCone may write a new target to
    // the level's state, and an empty drop must not leave one behind.
    if (amount <= BigInteger{0}) {
        return;
    }
    const ConePositionFinder::Place place = positionFinder_.GetPositionForCone(*worker, *minedEntity);
    if (std::holds_alternative<std::monostate>(place)) {
        Logger::Log("Cones> Cannot spawn cones. Cause has no empty cells on a field");
        return;
    }
    if (const auto* last = std::get_if<ConePositionFinder::LastConeInfo>(&place)) {
        AddToExistingCone(last->LastCone, amount, *minedEntity);
    } else {
        CreateNewCone(std::get<ConePositionFinder::ConeTargetInfo>(place).Target, amount, *minedEntity);
    }
    const ConesSpawnData data{.Amount = amount,
                              .WorkerLevel = worker->Level(),
                              .EntityLevel = minedEntity->Level(),
                              .TimerInterval = interval};
    // The flag is set and the save requested before the event goes out, so a listener to the first
    // drop already sees it as done.
    if (!conesData.HasFirstConeOnField) {
        services_.conesData.ReadWrite().HasFirstConeOnField = true;
        services_.conesData.RequestSave();
        firstSpawnSubject_.OnNext(data);
    }
    spawnSubject_.OnNext(data);
}

void ConesSpawnService::CreateNewCone(const ConeTarget& target, const BigInteger& amount,
                                      const FilledEntity& minedEntity) {
    auto cone = std::make_shared<Cone>();
    // The id must be the one in the saved target; with any other, the pair's next drop would not
    // recognise this cone.
    cone->SetId(target.ConeId);
    cone->SetValueWithoutChangedEvent(amount);
    cone->SetGridPosition(target.Position);
    cone->SetCells({target.Position});
    if (!services_.field.AddToField(cone)) {
        return;
    }
    services_.views.FlyNewCone(minedEntity, cone);
}

void ConesSpawnService::AddToExistingCone(const std::shared_ptr<Cone>& cone, const BigInteger& amount,
                                          const FilledEntity& minedEntity) {
    // The total grows at once but silently: a cone of 5 that receives 3 holds 8 while the copy is
    // still in flight.
    cone->SetValueWithoutChangedEvent(cone->ValueWithoutChangedEvent() + amount);
    // The label shows the new total when the copy lands.
    std::weak_ptr<Cone> landing = cone;
    // The callback holds the cone weakly, so a pending flight does not keep alive a cone that has
    // been taken off the field; if it is gone on landing, no change is announced.
    services_.views.FlyOntoCone(minedEntity, *cone, [landing] {
        if (const std::shared_ptr<Cone> target = landing.lock()) {
            target->InvokeValueChanged();
        }
    });
}

}  // namespace tobrins::field
