/*
 * Passes the loading and unloading of a level's entities on to a fixed sequence of handlers.
 * Initialize subscribes to both notifications, and Dispose ends the subscriptions. After a load,
 * items are unlocked first in the main game, then each handler present is queued on the scheduler
 * in the listed order. Before an unload, the handlers run at once, within the notification. The
 * steps point into the handlers the service owns, so queued work checks a lifetime token before it
 * uses them.
 */
#include "field/LevelEventsService.h"

#include <exception>
#include <string>
#include <utility>

#include "config/IItemsUnlockConfigProvider.h"
#include "config/ItemsUnlockConfig.h"
#include "events/EventsService.h"
#include "common/IScheduler.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"

namespace tobrins::field {

LevelEventsService::LevelEventsService(platform::reactive::Observable<std::int32_t> entitiesLoaded,
                                       platform::reactive::Observable<std::int32_t> entitiesUnloaded,
                                       const config::IItemsUnlockConfigProvider& itemsUnlock,
                                       userdata::IRareItemsResourceProvider& rareItems,
                                       userdata::ILegendaryItemsResourceProvider& legendaryItems,
                                       common::IScheduler& scheduler, Handlers handlers)
    : entitiesLoaded_(std::move(entitiesLoaded)),
      entitiesUnloaded_(std::move(entitiesUnloaded)),
      itemsUnlock_(itemsUnlock),
      rareItems_(rareItems),
      legendaryItems_(legendaryItems),
      scheduler_(scheduler),
      handlers_(std::move(handlers)) {}

LevelEventsService::~LevelEventsService() {
    Dispose();
}

// Order is the contract here. Each step holds a pointer to a handler inside the argument, not a
// copy, so the steps must not outlive that Handlers object.
std::vector<LevelEventsService::Step> LevelEventsService::LevelLoadedOrder(const Handlers& handlers) {
    // The mechanics run twice: the tutorial's handler may open what they check for.
    return {
        {"ZonesService.LevelLoaded", &handlers.zonesLevelLoaded},
        {"EnvironmentOptimizations.LevelLoaded", &handlers.environmentLevelLoaded},
        {"PathfindingInfoService.OnLevelLoaded", &handlers.pathfindingLevelLoaded},
        {"WizardBoostService.OnLevelLoaded", &handlers.wizardBoostLevelLoaded},
        {"PlatformSpawner.OnLevelLoaded", &handlers.platformSpawnerLevelLoaded},
        {"CameraController.OnLevelLoaded", &handlers.cameraLevelLoaded},
        {"MiningService.OnLevelLoaded", &handlers.miningLevelLoaded},
        {"ShaftAutomateService.OnLevelLoaded", &handlers.shaftAutomateLevelLoaded},
        {"CannonUiService.OnLevelLoaded", &handlers.cannonUiLevelLoaded},
        {"PruvoSaveUserDataService.OnLevelLoaded", &handlers.saveUserDataLevelLoaded},
        {"DowntimeService.OnLevelLoaded", &handlers.downtimeLevelLoaded},
        {"MechanicsService.OnLevelLoaded", &handlers.mechanicsLevelLoaded},
        {"FreeChestInfo.OnLevelLoaded", &handlers.freeChestLevelLoaded},
        {"TutorialActivityService.OnLevelLoaded", &handlers.tutorialActivityLevelLoaded},
        {"MechanicsService.OnLevelLoaded", &handlers.mechanicsLevelLoaded},
        {"OfferwallStateService.OnLevelLoaded", &handlers.offerwallStateLevelLoaded},
    };
}

std::vector<LevelEventsService::Step> LevelEventsService::LevelUnloadedOrder(const Handlers& handlers) {
    return {
        {"WizardBoostService.OnBeforeLevelUnloaded", &handlers.wizardBoostBeforeLevelUnloaded},
        {"EnvironmentOptimizations.UnloadLevel", &handlers.environmentUnloadLevel},
        {"ZonesService.ResetToDefault", &handlers.zonesResetToDefault},
        {"PathfindingInfoService.LevelUnloaded", &handlers.pathfindingLevelUnloaded},
    };
}

void LevelEventsService::Initialize() {
    // Only the token's lifetime matters, not the pointer it stores: queued steps watch it through
    // a weak pointer. It must exist before the subscriptions below can deliver a load.
    alive_ = std::make_shared<const LevelEventsService*>(this);
    std::string absent;
    for (const std::vector<Step>& order : {LevelLoadedOrder(handlers_), LevelUnloadedOrder(handlers_)}) {
        for (const Step& step : order) {
            // The name search keeps a step that is listed twice, such as
            // MechanicsService.OnLevelLoaded, from being reported twice.
            if (!*step.handler && absent.find(step.name) == std::string::npos) {
                absent += absent.empty() ? "" : ", ";
                absent += step.name;
            }
        }
    }
    if (!absent.empty()) {
        log_.Log("Not in the game yet, skipped: {}", absent);
    }
    disposables_.Add(
        entitiesLoaded_.Subscribe([this](std::int32_t levelIndex) { OnEntitiesLoaded(levelIndex); }));
    // Both callbacks capture this, so the subscriptions must end before the service does; the
    // destructor sees to that through Dispose.
    disposables_.Add(entitiesUnloaded_.Subscribe([this] { OnEntitiesUnloaded(); }));
}

void LevelEventsService::Dispose() {
    disposables_.Clear();
    // Steps still in the scheduler find the token expired and do nothing. A later Initialize makes
    // a new token, which does not revive them.
    alive_.reset();
}

void LevelEventsService::OnEntitiesLoaded(std::int32_t levelIndex) {
    if (events::EventsService::IsMainMode()) {
        UnlockLevelItems(levelIndex);
    }
    // Weak, so that a queued step cannot keep the token alive past Dispose.
    const std::weak_ptr<const LevelEventsService*> alive = alive_;
    for (const Step& step : LevelLoadedOrder(handlers_)) {
        if (!*step.handler) {
            continue;
        }
        // The handler pointer is copied into the closure because the step belongs to a temporary
        // vector that is gone after the loop. The pointer itself leads into handlers_, which is
        // why the token is checked first.
        scheduler_.Schedule([alive, handler = step.handler] {
            if (!alive.expired()) {
                (*handler)();
            }
        });
    }
}

// Runs without the scheduler, so every handler has finished when the notification returns. One
// that throws a std::exception is logged under its step name and does not stop the rest.
void LevelEventsService::OnEntitiesUnloaded() {
    for (const Step& step : LevelUnloadedOrder(handlers_)) {
        if (!*step.handler) {
            continue;
        }
        try {
            (*step.handler)();
        } catch (const std::exception& exception) {
            // The next handlers still get the field before it is emptied.
            log_.Exception(exception, step.name);
        }
    }
}

void LevelEventsService::UnlockLevelItems(std::int32_t levelIndex) {
    // The unlock table is asked with the index plus one: level index 0 reads entry 1, and index 4
    // reads entry 5.
    const config::ItemUnlockConfig& entry = itemsUnlock_.ItemsUnlockConfig().Get(levelIndex + 1);
    // A container is fetched only when the entry lists something for it. This runs on every
    // main-game load, so loading a level again repeats the TryUnlock calls.
    if (!entry.RareItems.empty()) {
        userdata::RareItemsContainer& rare = rareItems_.RareItemsContainer();
        for (const common::RareItemType type : entry.RareItems) {
            rare.TryUnlock(type);
        }
    }
    if (!entry.LegendaryItems.empty()) {
        userdata::LegendaryItemsContainer& legendary = legendaryItems_.LegendaryItemsContainer();
        for (const common::LegendaryItemType type : entry.LegendaryItems) {
            legendary.TryUnlock(type);
        }
    }
}

}  // namespace tobrins::field
