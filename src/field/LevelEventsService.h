#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "common/IInitializable.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::config {
class IItemsUnlockConfigProvider;
}
namespace tobrins::common {
class IScheduler;
}
namespace tobrins::userdata {
class ILegendaryItemsResourceProvider;
class IRareItemsResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::field {

// Hands the moments when a level's entities are on the field, and when they are about to be taken
// off, to the services that start from a complete field, in a fixed order. The level's items are
// unlocked at once; the level-loaded handlers go to the scheduler, which spreads them over the late
// phase of the next frames and never changes their order. The unload handlers run at once, before
// the first entity is removed.
//
// Each handler is the call into one service; one that is not in the game yet stays empty and is
// skipped.
class LevelEventsService final : public common::IInitializable<> {
public:
    struct Handlers {
        // Level loaded (see LevelLoadedOrder for the order they run in).
        std::function<void()> zonesLevelLoaded;             // ZonesService::LevelLoaded
        std::function<void()> environmentLevelLoaded;       // EnvironmentOptimizations::LevelLoaded
        std::function<void()> pathfindingLevelLoaded;       // PathfindingInfoService::OnLevelLoaded
        std::function<void()> wizardBoostLevelLoaded;       // WizardBoostService::OnLevelLoaded
        std::function<void()> platformSpawnerLevelLoaded;   // PlatformSpawner::OnLevelLoaded
        std::function<void()> cameraLevelLoaded;            // CameraController::OnLevelLoaded
        std::function<void()> miningLevelLoaded;            // MiningService::OnLevelLoaded
        std::function<void()> shaftAutomateLevelLoaded;     // ShaftAutomateService::OnLevelLoaded
        std::function<void()> cannonUiLevelLoaded;          // CannonUiService::OnLevelLoaded
        std::function<void()> saveUserDataLevelLoaded;      // PruvoSaveUserDataService::OnLevelLoaded
        std::function<void()> downtimeLevelLoaded;          // DowntimeService::OnLevelLoaded
        std::function<void()> mechanicsLevelLoaded;         // MechanicsService::OnLevelLoaded (runs twice)
        std::function<void()> freeChestLevelLoaded;         // FreeChestInfo::OnLevelLoaded
        std::function<void()> tutorialActivityLevelLoaded;  // TutorialActivityService::OnLevelLoaded
        std::function<void()> offerwallStateLevelLoaded;    // OfferwallStateService::OnLevelLoaded

        // Level about to be unloaded.
        std::function<void()> wizardBoostBeforeLevelUnloaded;  // WizardBoostService::OnBeforeLevelUnloaded
        std::function<void()> environmentUnloadLevel;          // EnvironmentOptimizations::UnloadLevel
        std::function<void()> zonesResetToDefault;             // ZonesService::ResetToDefault
        std::function<void()> pathfindingLevelUnloaded;        // PathfindingInfoService::LevelUnloaded
    };

    struct Step {
        std::string_view name;
        const std::function<void()>* handler;
    };

    // entitiesLoaded and entitiesUnloaded: the level manager's EntitiesLoadedStream and
    // EntitiesUnloadedStream.
    LevelEventsService(platform::reactive::Observable<std::int32_t> entitiesLoaded,
                       platform::reactive::Observable<std::int32_t> entitiesUnloaded,
                       const config::IItemsUnlockConfigProvider& itemsUnlock,
                       userdata::IRareItemsResourceProvider& rareItems,
                       userdata::ILegendaryItemsResourceProvider& legendaryItems,
                       common::IScheduler& scheduler, Handlers handlers);
    ~LevelEventsService() override;
    LevelEventsService(const LevelEventsService&) = delete;
    LevelEventsService& operator=(const LevelEventsService&) = delete;

    void Initialize() override;
    // Drops both subscriptions; level-loaded handlers still queued then are skipped.
    void Dispose();

    void OnEntitiesLoaded(std::int32_t levelIndex);
    void OnEntitiesUnloaded();

    // The level-loaded handlers in the order they are queued, and the unload handlers in the order
    // they run.
    static std::vector<Step> LevelLoadedOrder(const Handlers& handlers);
    static std::vector<Step> LevelUnloadedOrder(const Handlers& handlers);

private:
    void UnlockLevelItems(std::int32_t levelIndex);

    platform::reactive::Observable<std::int32_t> entitiesLoaded_;
    platform::reactive::Observable<std::int32_t> entitiesUnloaded_;
    const config::IItemsUnlockConfigProvider& itemsUnlock_;
    userdata::IRareItemsResourceProvider& rareItems_;
    userdata::ILegendaryItemsResourceProvider& legendaryItems_;
    common::IScheduler& scheduler_;
    Handlers handlers_;

    platform::reactive::CompositeDisposable disposables_;
    // Queued handlers outlive a disposed service in the scheduler's queue; they hold this weakly.
    std::shared_ptr<const LevelEventsService*> alive_;
    platform::log::FeatureLog log_{"LevelEvents"};
};

}  // namespace tobrins::field
