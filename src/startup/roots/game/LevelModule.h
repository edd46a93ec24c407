/*
 * Owns the services that run on a loaded level and hands them out by reference. The constructor
 * takes the game context, and the build methods are separate calls, so a module can exist before
 * its services do. The campaign, for one, is created by its own method and can be asked for only
 * afterwards. Most accessors pass the owning pointer and a printable name through one shared
 * helper, so they all treat a service in the same way. Ownership stays here: callers get
 * references that end with the module.
 */
#pragma once

#include <memory>

#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "startup/roots/game/SceneService.h"

namespace tobrins::ads {
class IAdsDoubleIncomeService;
class INoAdsService;
class NoAdsService;
}  // namespace tobrins::ads
namespace tobrins::events {
class EventMaxWorkerLevel;
class EventServiceHelper;
}  // namespace tobrins::events
namespace tobrins::field {
class CannonUiService;
class FreeWorkerSpawner;
class PathfindingUnlockService;
class ShaftAutomateService;
class ShaftLevelUpService;
class ShaftWorkService;
class WizardSpawner;
}  // namespace tobrins::field
namespace tobrins::field::view {
class ShaftWorkViews;
}  // namespace tobrins::field::view
namespace tobrins::meta::downtime {
class DowntimeService;
}  // namespace tobrins::meta::downtime
namespace tobrins::server {
class CampaignManager;
class IRemoveProgressPopups;
class RemoveProgressPopupManager;
}  // namespace tobrins::server
namespace tobrins::startup {
class GameContext;
class GameInfoLogger;
}  // namespace tobrins::startup
namespace tobrins::state {
class ProgressHistoryService;
}  // namespace tobrins::state
namespace tobrins::ui::popup::offlineincome {
class OfflineIncomePopups;
}  // namespace tobrins::ui::popup::offlineincome

namespace tobrins::startup {

class GameContext;

// The services that work on the loaded level: automation, spawners, the shafts' work, ads.
class LevelModule final {
public:
    // Explicit, so a context never turns into a module by accident. The context is kept by
    // reference and must outlive the module.
    explicit LevelModule(GameContext& ctx);
    // Declared here and defined elsewhere because the owned types are only forward-declared: a
    // unique_ptr needs the complete type to delete its object.
    ~LevelModule();
    LevelModule(const LevelModule&) = delete;
    LevelModule& operator=(const LevelModule&) = delete;

    void BindLevelServices();
    // Fills the pointer behind CampaignManager(). It reads the project's accounts, records,
    // analytics and SDK bridges, so those must be there first.
    void BuildCampaignManager();
    void ShowEventPresentationWindow();

    // The method carries its type's name, which hides the type inside the class. That is why
    // return types and fields here spell out the namespace.
    meta::downtime::DowntimeService& DowntimeService() const {
        return SceneService(downtimeService_, "DowntimeService");
    }
    field::CannonUiService& CannonUiService() const {
        return SceneService(cannonUiService_, "CannonUiService");
    }
    field::FreeWorkerSpawner& FreeWorkerSpawner() const {
        return SceneService(freeWorkerSpawner_, "FreeWorkerSpawner");
    }
    field::WizardSpawner& WizardSpawner() const { return SceneService(wizardSpawner_, "WizardSpawner"); }
    ads::IAdsDoubleIncomeService& IAdsDoubleIncomeService() const {
        return SceneService(adsDoubleIncomeService_, "IAdsDoubleIncomeService");
    }
    state::ProgressHistoryService& ProgressHistoryService() const {
        return SceneService(progressHistoryService_, "ProgressHistoryService");
    }
    field::ShaftAutomateService& ShaftAutomateService() const {
        return SceneService(shaftAutomateService_, "ShaftAutomateService");
    }
    events::EventServiceHelper& EventServiceHelper() const {
        return SceneService(eventServiceHelper_, "EventServiceHelper");
    }
    server::CampaignManager& CampaignManager() const {
        return SceneService(campaignManager_, "CampaignManager");
    }
    // The removal popups are not built yet: the request shows nothing, the cancel window none.
    server::RemoveProgressPopupManager& RemoveProgressPopupManager() const {
        return SceneService(removeProgressPopupManager_, "RemoveProgressPopupManager");
    }
    // Only declared here: the field holds the concrete class, and turning it into the interface
    // needs the full definition, which this header does not include.
    ads::INoAdsService& INoAdsService() const;
    field::ShaftLevelUpService& ShaftLevelUpService() const {
        return SceneService(shaftLevelUpService_, "ShaftLevelUpService");
    }
    field::ShaftWorkService& ShaftWorkService() const {
        return SceneService(shaftWorkService_, "ShaftWorkService");
    }
    startup::GameInfoLogger& GameInfoLogger() const;
    field::PathfindingUnlockService& PathfindingUnlockService() const {
        return SceneService(pathfindingUnlockService_, "PathfindingUnlockService");
    }

private:
    // Lets the context work with the pointers themselves, including the ones that have no
    // accessor.
    friend class GameContext;

    GameContext& ctx_;

    // Members are destroyed in reverse order of declaration, so this one outlives the services
    // below it. Keep that in mind before moving a field.
    std::unique_ptr<startup::GameInfoLogger> gameInfoLogger_;
    std::unique_ptr<field::PathfindingUnlockService> pathfindingUnlockService_;
    std::unique_ptr<meta::downtime::DowntimeService> downtimeService_;
    std::unique_ptr<field::CannonUiService> cannonUiService_;
    std::unique_ptr<field::FreeWorkerSpawner> freeWorkerSpawner_;
    std::unique_ptr<field::WizardSpawner> wizardSpawner_;
    // Held through the interface, so deleting an implementation from here relies on the interface
    // having a virtual destructor.
    std::unique_ptr<ads::IAdsDoubleIncomeService> adsDoubleIncomeService_;
    std::unique_ptr<state::ProgressHistoryService> progressHistoryService_;
    std::unique_ptr<field::ShaftAutomateService> shaftAutomateService_;
    std::unique_ptr<events::EventServiceHelper> eventServiceHelper_;
    // Only in an event's scene.
    std::unique_ptr<events::EventMaxWorkerLevel> eventMaxWorkerLevel_;
    std::unique_ptr<server::CampaignManager> campaignManager_;
    std::unique_ptr<server::IRemoveProgressPopups> removeProgressPopups_;
    std::unique_ptr<server::RemoveProgressPopupManager> removeProgressPopupManager_;
    std::unique_ptr<ads::NoAdsService> noAdsService_;
    // Fires when the doubled-income popup hides after switching the boost on; no such popup yet.
    platform::reactive::Subject<platform::reactive::Unit> adsBoostEnabledFromPopup_;
    std::unique_ptr<field::ShaftLevelUpService> shaftLevelUpService_;
    std::unique_ptr<field::view::ShaftWorkViews> shaftWorkViews_;
    std::unique_ptr<ui::popup::offlineincome::OfflineIncomePopups> offlineIncomePopups_;
    // Declared last and so destroyed first, ahead of the shaft views and the offline income popups
    // above it.
    std::unique_ptr<field::ShaftWorkService> shaftWorkService_;
};

}  // namespace tobrins::startup
