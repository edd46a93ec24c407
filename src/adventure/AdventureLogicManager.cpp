/*
 * Runs the adventure map's state changes, from a tap or a premium claim to the save that ends it.
 * Both routes raise the claim flag and feed cell ids to TryProccessEntities, which excavates,
 * waits, pays, waits again, then opens neighbours and zones. Cell states live in the level data
 * and the counters in the progress record, so the two are changed together and saved together.
 * Initialize must run first, since it subscribes to the taps and renews the cancellation source
 * whose token ends the waits. Dispose drops unfinished batches, and their guard objects then lift
 * the save lock and clear the flag.
 */
#include "adventure/AdventureLogicManager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "adventure/AdventureEntityInfo.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureRewardsManager.h"
#include "adventure/AdventureUtils.h"
#include "adventure/IAdventureEntityClickService.h"
#include "adventure/IAdventureEnvironmentManager.h"
#include "adventure/IAdventureFogService.h"
#include "adventure/IAdventurePopups.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "common/Constants.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {
namespace {

using common::Int2;
using State = AdventureEntityState;

// PremiumLocked is included, so an unpaid premium cell does not block the way: its neighbours open
// although its reward is still withheld.
bool OpensNeighbours(State state) {
    return state == State::PremiumLocked || state == State::Claimed || state == State::Excavated;
}

// Also accepts PremiumUnlocked, because a zone can open after a pass has released a top-row cell
// but before that cell's reward is claimed.
bool OpensNextZone(State state) {
    return state == State::PremiumLocked || state == State::PremiumUnlocked || state == State::Excavated ||
           state == State::Claimed;
}

// The top row is the greatest y in the zone. With no cells the result is the smallest int32.
std::int32_t TopRowOf(const AdventureLevelData::ZoneCells& cells) {
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
    for (const auto& [localId, cell] : cells) {
        top = std::max(top, cell.GridPosition.y);
    }
    return top;
}

}  // namespace

// Holds the saver's lock for one batch. Ending normally releases it before the batch's save; a
// batch cut short releases it when its frame goes, and saves what the batch changed so far.
class AdventureLogicManager::SaveLock {
public:
    // The saver's state is read before locking; afterwards it could no longer tell whether
    // somebody else had already locked it.
    explicit SaveLock(AdventureLogicManager& manager)
        : manager_(manager), wasActive_(manager.S().Saver.IsSaveFunctionalActive()) {
        manager_.S().Saver.LockSaveFunctional();
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() {
        // After an explicit Release the batch does its own saving, so the destructor saves only
        // when the batch never got that far.
        if (released_) {
            return;
        }
        Release();
        // A destructor is noexcept by default, so an exception leaving it would terminate the
        // program; it is logged here instead.
        try {
            manager_.Save();
        } catch (...) {
            platform::log::Logger::Error("Adventure> Saving after a cut-short claim failed: {}",
                                         platform::log::ExceptionMessage(std::current_exception()));
        }
    }

    void Release() {
        released_ = true;
        // A lock somebody else held before the batch stays theirs to lift.
        if (wasActive_) {
            manager_.S().Saver.UnLockSaveFunctional();
        }
    }

private:
    AdventureLogicManager& manager_;
    bool wasActive_;
    bool released_ = false;
};

// Marks a claim in progress for as long as it lives.
class AdventureLogicManager::ClaimFlag {
public:
    explicit ClaimFlag(AdventureLogicManager& manager) : manager_(manager) {
        manager_.isEntityClaimInProgress_.SetValue(true);
    }
    ClaimFlag(const ClaimFlag&) = delete;
    ClaimFlag& operator=(const ClaimFlag&) = delete;
    ~ClaimFlag() { manager_.isEntityClaimInProgress_.SetValue(false); }

private:
    AdventureLogicManager& manager_;
};

AdventureLogicManager::AdventureLogicManager() = default;

AdventureLogicManager::AdventureLogicManager(Services services)
    : services_(std::make_unique<Services>(services)) {}

// Dispose runs while the members still exist, which the guards in dropped batches need: their
// destructors call back into the manager to save and to clear the flag.
AdventureLogicManager::~AdventureLogicManager() {
    Dispose();
}

// The default constructor leaves services_ null, so every use of a service goes through this check
// and throws instead of dereferencing null.
AdventureLogicManager::Services& AdventureLogicManager::S() const {
    if (services_ == nullptr) {
        throw std::logic_error("Adventure> this logic manager has no services");
    }
    return *services_;
}

AdventureLevelData& AdventureLogicManager::Map() const {
    return S().LevelController.LevelData();
}

// Clearing the old subscriptions first keeps a repeated call from handling each tap twice.
// Neighbours are opened again from the loaded states, so a cell whose opening was missed when a
// batch was cut short is caught up here.
void AdventureLogicManager::Initialize(std::int32_t numberOfNewAddedZones) {
    cancellation_ = platform::task::CancellationTokenSource();
    disposables_.Clear();
    S().Clicks.EntityClickedStream()
        .Subscribe([this](const EntityInfo& click) { OnEntityClicked(click); })
        .AddTo(disposables_);
    TryUnlockFirstRowEntities();
    TryUnlockNewAddedZones(numberOfNewAddedZones);
    TryUnlockNeighbourEntities();
    TryUnlockNextZone();
}

void AdventureLogicManager::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    disposables_.Dispose();
    // Cancelling ends the batch's timed waits at once; a batch waiting for a reward's presentation
    // ends when its task is dropped. Either way its lock and flag go with it.
    cancellation_.Cancel();
    // The tasks are moved out before they are destroyed, because destroying a frame runs guard
    // code that calls back into this manager; running_ is already detached by then.
    std::vector<platform::task::Task<>> running = std::move(running_);
    running.clear();
    cancellation_.Dispose();
}

// Finished tasks are swept out on each call, so the list does not grow with every tap. A task that
// ended without waiting is not stored at all.
void AdventureLogicManager::Keep(platform::task::Task<> task) {
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

void AdventureLogicManager::OnEntityClicked(const EntityInfo& click) {
    if (!IsZoneUnlocked(click.ZoneIndex) || Map().TryGetEntity(click.ZoneIndex, click.LocalId) == nullptr) {
        return;
    }
    Keep(HandleClickOnEntity(click.ZoneIndex, click.LocalId));
}

// Zone 1 counts as open whatever its gate says; another zone needs a gate that is present and
// Unlocked.
bool AdventureLogicManager::IsZoneUnlocked(std::int32_t zone) const {
    if (zone == 1) {
        return true;
    }
    const BaseAdventureEntity* gate = Map().TryGetZoneGateEntity(zone);
    return gate != nullptr && gate->State == State::Unlocked;
}

// The id is taken by value because the coroutine goes on after the click handler, and its
// argument, are gone. A cell still Excavated from a batch cut short before its reward was issued
// is paid by this route on the next tap, without another compass.
platform::task::Task<> AdventureLogicManager::HandleClickOnEntity(std::int32_t zone, std::string localId) {
    if (isEntityClaimInProgress_.Value()) {
        co_return;
    }
    AdventureEntity* cell = Map().TryGetEntity(zone, localId);
    if (cell == nullptr) {
        co_return;
    }
    // This case returns before the flag is raised, so the popup starts no batch and blocks no
    // later claim.
    if (cell->State == State::PremiumLocked) {
        S().Popups.ShowPremiumPassPopup();
        co_return;
    }
    // The flag sits in this outer frame, so it is cleared only after the inner batch has released
    // its lock and saved.
    const ClaimFlag flag(*this);
    cell->OnClick();
    std::vector<std::string> batch;
    batch.push_back(std::move(localId));
    co_await TryProccessEntities(zone, std::move(batch), cancellation_.Token());
}

// Serves a tap with one id and a premium claim with several. Premium claims arrive already
// Excavated, so the excavation step passes over them and they cost no compass. The token ends both
// timed waits; GiveReward does not receive it.
platform::task::Task<> AdventureLogicManager::TryProccessEntities(std::int32_t zone,
                                                                  std::vector<std::string> localIds,
                                                                  platform::task::CancellationToken token) {
    SaveLock lock(*this);
    // The map's cells are looked up again after every wait: nothing of the batch holds on to them.
    const auto forEachCell = [this, zone, &localIds](const auto& action) {
        for (const std::string& localId : localIds) {
            if (AdventureEntity* cell = Map().TryGetEntity(zone, localId); cell != nullptr) {
                action(localId, *cell);
            }
        }
    };

    // Three separate passes: listeners see every cell of the batch in its old state before the
    // first one changes, and the views are updated only once all the new states are set.
    forEachCell([this](const std::string&, AdventureEntity& cell) { beforeEntityClaimed_.OnNext(cell); });
    forEachCell([this, zone](const std::string&, AdventureEntity& cell) { TryExcavateEntity(zone, cell); });
    forEachCell([this, zone](const std::string& localId, AdventureEntity& cell) {
        S().Environment.UpdateEntityState(zone, localId, cell.State);
    });

    co_await platform::task::Delay(common::Constants::Adventure::EntityUnlockDurationSec,
                                   platform::task::DelayType::DeltaTime, token);

    for (const std::string& localId : localIds) {
        const AdventureEntity* cell = Map().TryGetEntity(zone, localId);
        // A cell that became PremiumLocked is skipped here and stays unpaid, yet it still reaches
        // the neighbour step below.
        if (cell == nullptr || cell->State != State::Excavated) {
            continue;
        }
        // Named first: a temporary lambda inside the awaited call is destroyed twice by this compiler.
        AdventureEntityInfo info{zone, *cell};
        // The cell becomes Claimed only when this callback runs; until then it stays Excavated.
        // The id is captured by copy, so the callback does not depend on the loop's reference.
        std::function<void()> onRewardIssued = [this, zone, localId] { TryClaimEntity(zone, localId); };
        co_await S().Rewards.GiveReward(std::move(info), std::move(onRewardIssued));
    }

    co_await platform::task::Delay(common::Constants::Adventure::EntityFinishClaimDelaySec,
                                   platform::task::DelayType::DeltaTime, token);

    // Neighbours open for PremiumLocked cells as well, while the finishing call is kept for cells
    // whose reward was issued.
    forEachCell([this, zone](const std::string& localId, AdventureEntity& cell) {
        if (cell.State == State::Claimed) {
            S().Environment.FinishClaimingEntity(zone, localId);
        }
        TryUnlockNeighbourEntities(zone, cell);
    });
    // Comes after the neighbour step, which crosses only into zones already open; a zone opened
    // here handles its own first cells from the previous zone's top row.
    TryUnlockNextZone();

    // The lock has to go before Save, and releasing it also tells the destructor not to save a
    // second time.
    lock.Release();
    Save();
    S().Environment.UpdateUIPosition();
    forEachCell([this](const std::string&, AdventureEntity& cell) { afterEntityClaimed_.OnNext(cell); });
    dataChanged_.OnNext(platform::reactive::Unit{});
}

// Does nothing unless the cell is Unlocked and at least one compass is left, so repeating it for
// the same cell neither spends nor counts twice.
void AdventureLogicManager::TryExcavateEntity(std::int32_t zone, AdventureEntity& cell) {
    if (cell.State != State::Unlocked || S().Compasses.CompassResource().ReadOnly().Value() <= 0) {
        return;
    }
    DecrementCompasses();
    const bool passBought = S().Progress.AdventureProgress().ReadOnly().BoughtPremiumsInfo().contains(zone);
    // The condition groups as (not premium or pass bought). A plain cell gives Excavated, a
    // premium cell with the zone's pass gives Excavated, and a premium cell without it gives
    // PremiumLocked.
    cell.State = !cell.IsPremium || passBought ? State::Excavated : State::PremiumLocked;
    AdventureProgressData& progress = S().Progress.AdventureProgress().ReadWrite();
    // PremiumLocked cells are counted too, so they help to reach the zone requirements before any
    // pass is bought.
    progress.OnNewExcavated(zone);
    // Built after the state change, so the reward info describes the cell as excavated or
    // premium-locked rather than Unlocked.
    S().Rewards.PreGenerateReward(AdventureEntityInfo{zone, cell});
    S().Environment.UpdateExcavatedObjectsCount(progress.ExcavatedObjectCount);
}

void AdventureLogicManager::DecrementCompasses() {
    auto& compasses = S().Compasses.CompassResource();
    if (compasses.ReadOnly().Value() > 0) {
        compasses.ReadWrite().DecrementWithRedraw(common::Constants::Adventure::CompassesToClaimEntity, true);
    }
}

// Only an Excavated cell passes, so a second call for the same cell changes nothing and
// OnNewClaimed counts it once.
void AdventureLogicManager::TryClaimEntity(std::int32_t zone, const std::string& localId) {
    AdventureEntity* cell = Map().TryGetEntity(zone, localId);
    if (cell == nullptr || cell->State != State::Excavated) {
        return;
    }
    cell->State = State::Claimed;
    S().Progress.AdventureProgress().ReadWrite().OnNewClaimed(zone);
}

// Works on the first entry of ZoneEntities and opens the Locked cells with the smallest y. When
// none of them is Locked, as on a later visit, it returns without saving or notifying.
void AdventureLogicManager::TryUnlockFirstRowEntities() {
    AdventureLevelData& map = Map();
    if (map.ZoneEntities.empty()) {
        return;
    }
    auto& [zone, cells] = *map.ZoneEntities.begin();
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [localId, cell] : cells) {
        lowest = std::min(lowest, cell.GridPosition.y);
    }
    bool changed = false;
    for (auto& [localId, cell] : cells) {
        if (cell.GridPosition.y == lowest && cell.State == State::Locked) {
            cell.State = State::Unlocked;
            S().Environment.UpdateEntityState(zone, localId, cell.State);
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    UpdateHasUnlockedEntity();
    Save();
    dataChanged_.OnNext(platform::reactive::Unit{});
    S().Environment.UpdateUIPosition();
}

void AdventureLogicManager::TryUnlockNeighbourEntities() {
    for (auto& [zone, cells] : Map().ZoneEntities) {
        for (auto& [localId, cell] : cells) {
            TryUnlockNeighbourEntities(zone, cell);
        }
    }
}

// Searches the four side neighbours, not the diagonals: a cell at (4, 6) tries (5, 6), (3, 6), (4,
// 7) and (4, 5). Positions outside the zone are simply not found, and cells past Locked are left
// alone, so repeated calls do no harm.
void AdventureLogicManager::TryUnlockNeighbourEntities(std::int32_t zone, const AdventureEntity& cell) {
    if (!OpensNeighbours(cell.State)) {
        return;
    }
    AdventureLevelData::ZoneCells* cells = Map().TryGetZoneEntities(zone);
    if (cells == nullptr) {
        platform::log::Logger::Error("Adventure> Zone Not Found: {}", zone);
        return;
    }
    const Int2 position = cell.GridPosition;
    for (const Int2 neighbour : {Int2{position.x + 1, position.y}, Int2{position.x - 1, position.y},
                                 Int2{position.x, position.y + 1}, Int2{position.x, position.y - 1}}) {
        const std::string neighbourId = AdventureUtils::GridPositionToId(neighbour);
        const auto found = cells->find(neighbourId);
        if (found != cells->end() && found->second.State == State::Locked) {
            found->second.State = State::Unlocked;
            S().Environment.UpdateEntityState(zone, neighbourId, State::Unlocked);
        }
    }
    // The map lookups above stay inside one zone, so a top-row cell needs this extra step upwards.
    // It is taken only when a higher zone is already open.
    if (position.y == TopRowOf(*cells) && zone < Map().LastUnlockedZoneNumber()) {
        TryUnlockNeighbourEntityInNextZone(zone + 1, cell);
    }
    UpdateHasUnlockedEntity();
}

void AdventureLogicManager::TryUnlockNeighbourEntityInNextZone(std::int32_t nextZoneId,
                                                               const AdventureEntity& cell) {
    AdventureLevelData::ZoneCells* cells = Map().TryGetZoneEntities(nextZoneId);
    if (cells == nullptr) {
        return;
    }
    // The cell supplies the target position itself, since the next zone's first row need not start
    // at y + 1. No cell there, or one no longer Locked, means nothing to do.
    const std::string aboveId = AdventureUtils::GridPositionToId(cell.ExpectedNeighborPositionInNextZone());
    const auto found = cells->find(aboveId);
    if (found == cells->end() || found->second.State != State::Locked) {
        return;
    }
    found->second.State = State::Unlocked;
    S().Environment.UpdateEntityState(nextZoneId, aboveId, State::Unlocked);
    UpdateHasUnlockedEntity();
}

// Catches up for a zone that has just opened: top-row cells excavated while its gate was closed
// could not open anything beyond it at the time.
void AdventureLogicManager::TryUnlockNeighbourEntitiesAcrossZones(std::int32_t previousZoneId,
                                                                  std::int32_t nextZoneId) {
    const AdventureLevelData::ZoneCells* cells = Map().TryGetZoneEntities(previousZoneId);
    if (cells == nullptr) {
        return;
    }
    const std::int32_t top = TopRowOf(*cells);
    for (const auto& [localId, cell] : *cells) {
        if (cell.GridPosition.y == top && OpensNextZone(cell.State)) {
            TryUnlockNeighbourEntityInNextZone(nextZoneId, cell);
        }
    }
}

// Checks every locked gate against the map-wide excavation count, and one call can open several.
// With 30 excavated and requirements of 10, 25 and 60, the first two open and the third stays
// locked. A gate that fails does not stop the loop.
void AdventureLogicManager::TryUnlockNextZone() {
    AdventureLevelData& map = Map();
    const std::uint64_t excavated = S().Progress.AdventureProgress().ReadOnly().ExcavatedObjectCount();
    platform::json::OrderedMap<std::int32_t, const BaseAdventureEntity*> opened;
    for (auto& [zone, gate] : map.ZoneGates) {
        if (gate.State != State::Locked) {
            continue;
        }
        // A zone without a requirement (no config) stays closed; the provider logs it.
        const std::optional<std::uint64_t> requirement = S().ZoneInfo.GetZoneUnlockValue(zone);
        if (!requirement.has_value() || excavated < *requirement) {
            continue;
        }
        // Read before this gate changes state, so that the number cannot already include the zone
        // being opened.
        const std::int32_t previousZone = map.LastUnlockedZoneNumber();
        gate.State = State::Unlocked;
        // The pointers refer to gates inside the map; they stay valid because the loop changes
        // gate states but neither adds nor removes gates.
        opened.insert_or_assign(zone, &gate);
        TryUnlockNeighbourEntitiesAcrossZones(previousZone, zone);
        zoneUnlocked_.OnNext(zone);
    }
    if (!opened.empty()) {
        S().Environment.UnlockZones(opened);
        S().Fog.MoveFog();
    }
}

void AdventureLogicManager::TryUnlockNewAddedZones(std::int32_t numberOfNewAddedZones) {
    for (std::int32_t i = 0; i < numberOfNewAddedZones; ++i) {
        TryUnlockNextZone();
    }
}

void AdventureLogicManager::UpdateHasUnlockedEntity() {
    const bool hasUnlocked = Map().HasUnlockedEntities();
    auto& progress = S().Progress.AdventureProgress();
    // Compared through the read-only side first, so write access to the record is taken only when
    // the value really changes.
    if (progress.ReadOnly().HasUnlockedEntity().Value() != hasUnlocked) {
        progress.ReadWrite().HasUnlockedEntity.SetValue(hasUnlocked);
    }
}

// Writes the global, mode and progress records and then the level, so that spent compasses,
// counters and cell states are stored by the same call.
void AdventureLogicManager::Save() {
    S().GlobalUserData.ForceSave();
    S().ModeUserData.ForceSave();
    S().Progress.AdventureProgress().ForceSave();
    S().LevelController.SaveLevel();
}

void AdventureLogicManager::UnlockPremiumEntities(const AdventurePremiumPassData& pass) {
    AdventureLevelData::ZoneCells* cells = Map().TryGetZoneEntities(pass.Zone);
    auto& progress = S().Progress.AdventureProgress();
    if (cells == nullptr) {
        platform::log::Logger::Error("Adventure> A pass for zone {} the map lacks is not recorded",
                                     pass.Zone);
        return;
    }
    if (progress.ReadOnly().BoughtPremiumsInfo().contains(pass.Zone)) {
        return;
    }
    // Only cells already excavated and waiting are released. A premium cell not yet excavated
    // keeps its state and goes straight to Excavated later, because TryExcavateEntity finds the
    // recorded pass.
    for (auto& [localId, cell] : *cells) {
        if (cell.IsPremium && cell.State == State::PremiumLocked) {
            cell.State = State::PremiumUnlocked;
        }
    }
    progress.ReadWrite().BoughtPremiumsInfo.insert_or_assign(pass.Zone, pass);
    Save();
}

// Call it after UnlockPremiumEntities: it sends the views the states that call has set, for all
// the zone's cells and not just the premium ones.
void AdventureLogicManager::UpdateVisualOnPremiumEntitiesUnlock(const AdventurePremiumPassData& pass) {
    const AdventureLevelData::ZoneCells* cells = Map().TryGetZoneEntities(pass.Zone);
    if (cells == nullptr) {
        return;
    }
    for (const auto& [localId, cell] : *cells) {
        S().Environment.UpdateEntityState(pass.Zone, localId, cell.State);
    }
    S().Environment.AnimatePremiumLocks(pass.Zone);
    S().Environment.UpdateUIPosition();
    Save();
    dataChanged_.OnNext(platform::reactive::Unit{});
}

platform::task::Task<> AdventureLogicManager::ClaimPremiumEntities() {
    if (isEntityClaimInProgress_.Value()) {
        platform::log::Logger::Warning(
            "Adventure> Premium cells are claimed once the running claim has ended");
        co_return;
    }
    // Kept here rather than by the caller, so that leaving the mode ends it.
    Keep(ClaimAllPremiumEntities());
}

platform::task::Task<> AdventureLogicManager::ClaimAllPremiumEntities() {
    // The zone numbers are copied first, so no iterator into the map is held across the waits of
    // the claims.
    std::vector<std::int32_t> zones;
    for (const auto& [zone, cells] : Map().ZoneEntities) {
        zones.push_back(zone);
    }
    for (const std::int32_t zone : zones) {
        co_await ClaimPremiumEntities(zone);
    }
}

platform::task::Task<> AdventureLogicManager::ClaimPremiumEntities(std::int32_t zoneId) {
    if (isEntityClaimInProgress_.Value()) {
        co_return;
    }
    AdventureLevelData::ZoneCells* cells = Map().TryGetZoneEntities(zoneId);
    // Without a recorded pass nothing is claimed, even if cells are waiting.
    if (cells == nullptr ||
        !S().Progress.AdventureProgress().ReadOnly().BoughtPremiumsInfo().contains(zoneId)) {
        co_return;
    }
    std::vector<std::string> waiting;
    for (const auto& [localId, cell] : *cells) {
        if (cell.State == State::PremiumUnlocked) {
            waiting.push_back(localId);
        }
    }
    if (waiting.empty()) {
        co_return;
    }
    const ClaimFlag flag(*this);
    // The move to Excavated lets the shared batch pay these cells. They were counted when first
    // excavated, so OnNewExcavated is not called again. The cells pointer is last used here,
    // before any wait.
    for (const std::string& localId : waiting) {
        cells->find(localId)->second.State = State::Excavated;
    }
    co_await TryProccessEntities(zoneId, std::move(waiting), cancellation_.Token());
}

// The value -1 is both the starting point and the answer for none. With gates 1 to 3 open, gate 4
// closed and a pass bought for zone 3, the result is 2.
bool AdventureLogicManager::TryGetZoneForPremiumBuy(std::int32_t& zoneNum) const {
    zoneNum = -1;
    const auto& bought = S().Progress.AdventureProgress().ReadOnly().BoughtPremiumsInfo();
    for (const auto& [zone, gate] : Map().ZoneGates) {
        if (gate.State == State::Unlocked && !bought.contains(zone) && zone > zoneNum) {
            zoneNum = zone;
        }
    }
    return zoneNum != -1;
}

bool AdventureLogicManager::HasPremiumsToBuy() const {
    std::int32_t zone = -1;
    return TryGetZoneForPremiumBuy(zone);
}

}  // namespace tobrins::adventure
