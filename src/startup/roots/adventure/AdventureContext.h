#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "adventure/IAdventureVisit.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "startup/roots/IContext.h"

namespace tobrins::adventure {
class AdventureBonusRewardsService;
class AdventureFogService;
class AdventureLevelDataController;
class AdventureLogicManager;
class AdventureLogicSupervisor;
class AdventurePremiumPassManager;
class AdventureRewardsManager;
class AdventureServerProgressController;
class AdventureZoneInfoProvider;
class IAdventureZoneInfoProvider;
}  // namespace tobrins::adventure
namespace tobrins::analytics::events {
class AdventureEvents;
class TutorialEventsAdventure;
}  // namespace tobrins::analytics::events
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}
namespace tobrins::tutorial {
class ITutorialClickSwitch;
struct TutorialAdventureNodeServices;
class TutorialServiceAdventure;
}  // namespace tobrins::tutorial
namespace tobrins::ui::adventure {
class AdventureCameraAndScrollController;
class AdventureEntityClickService;
class AdventureEnvironmentManager;
class AdventureModeContainer;
class AdventureUIManager;
}  // namespace tobrins::ui::adventure
namespace tobrins::ui::popup::adventure {
class AdventurePopupControllerFactory;
class AdventurePopups;
}  // namespace tobrins::ui::popup::adventure

namespace tobrins::startup {

class AdventureRewardSystem;
class GameContext;
class ProjectContext;

// The modules of the game scene's root that the adventure's root hands on, each forwarded to the
// parent at the time of the call: X(module type, getter).
#define TOBRINS_ADVENTURE_PARENT_MODULES(X)       \
    X(PopupsModule, Popups)                       \
    X(ItemUpgradePopupsModule, ItemUpgradePopups) \
    X(SettingsPopupsModule, SettingsPopups)       \
    X(AccountPopupsModule, AccountPopups)         \
    X(SupportPopupsModule, SupportPopups)         \
    X(FieldModule, Field)                         \
    X(EntityViewsModule, EntityViews)             \
    X(PresentationsModule, Presentations)         \
    X(AnalyticsModule, Analytics)                 \
    X(BalanceModule, Balance)                     \
    X(CameraModule, Camera)                       \
    X(DragModule, Drag)                           \
    X(LevelModule, Level)                         \
    X(WindowsModule, Windows)                     \
    X(MiningModule, Mining)                       \
    X(BannersModule, Banners)                     \
    X(ResourceBarsModule, ResourceBars)           \
    X(EventRewardsModule, EventRewards)           \
    X(EventRatingWindowModule, EventRatingWindow) \
    X(EventWindowsModule, EventWindows)           \
    X(RewardsModule, Rewards)                     \
    X(PortalModule, Portal)                       \
    X(FieldPopupsModule, FieldPopups)             \
    X(HudModule, Hud)                             \
    X(game::PurchasesModule, Purchases)           \
    X(game::PromotionsModule, Promotions)         \
    X(game::AdsModule, Ads)                       \
    X(AdventureModule, Adventure)

namespace game {
class PurchasesModule;
class PromotionsModule;
class AdsModule;
}  // namespace game
class PopupsModule;
class ItemUpgradePopupsModule;
class SettingsPopupsModule;
class AccountPopupsModule;
class SupportPopupsModule;
class FieldModule;
class EntityViewsModule;
class PresentationsModule;
class AnalyticsModule;
class BalanceModule;
class CameraModule;
class DragModule;
class LevelModule;
class WindowsModule;
class MiningModule;
class BannersModule;
class ResourceBarsModule;
class EventRewardsModule;
class EventRatingWindowModule;
class EventWindowsModule;
class RewardsModule;
class PortalModule;
class FieldPopupsModule;
class HudModule;
class AdventureModule;

// The child composition root of the adventure mode: built by the adventure service at every entry
// and thrown away at the exit, so the adventure's services live exactly one visit. It builds its
// services by hand in one order and owns them; the game scene's services and the global ones are
// reached through the parent, which it forwards (Project(), and one getter per scene module).
//
// It is also the visit the adventure service drives: the content's load, the start of the services
// in their order, the HUD's close requests and the disposal.
class AdventureContext final : public IContext, public adventure::IAdventureVisit {
public:
    // Stores the parent; builds nothing yet.
    explicit AdventureContext(GameContext& parent);
    ~AdventureContext() override;
    AdventureContext(const AdventureContext&) = delete;
    AdventureContext& operator=(const AdventureContext&) = delete;

    // The root bound last. It stays after its visit ended until the next one binds or it is
    // destroyed (a frame after the exit), which leaves nullptr.
    static AdventureContext* Instance();

    GameContext& Parent() const { return parent_; }
    ProjectContext& Project() const;
#define TOBRINS_ADVENTURE_FORWARD_MODULE(type, getter) type& getter() const;
    TOBRINS_ADVENTURE_PARENT_MODULES(TOBRINS_ADVENTURE_FORWARD_MODULE)
#undef TOBRINS_ADVENTURE_FORWARD_MODULE

    // Becomes Instance, builds the services, then starts the tutorial and the analytics groups.
    void BindContext();
    // Builds the services in their one order.
    void InitializeBindings();
    // Disposes the services in their one order, each that exists; once.
    void DisposeContext();

    // IAdventureVisit
    adventure::AdventureLogicManager& LogicManager() override;
    adventure::AdventureLevelDataController& LevelController() override;
    adventure::IAdventureEnvironmentManager& EnvironmentManager() override;
    const adventure::IAdventureZoneInfoProvider& ZoneInfoProvider() override;
    void LoadContent() override;
    void ReleaseContent() override;
    platform::task::Task<> StartGame() override;
    platform::reactive::Observable<platform::reactive::Unit> CloseRequested() override;
    bool IsCanCloseAdventure() override;
    void OnEntered() override;
    void OnExit() override;
    void ShowIntroIfDue() override;
    void Dispose() override {
        DisposeContext();
    }

    // A step of the start that throws, for the tests of an entry that fails; none in the game.
    void SetFailingStepForTests(std::function<void(const char* step)> hook) {
        failingStep_ = std::move(hook);
    }

    // What the services are built on (built first, gone last): the visit's view templates and scene objects,
    // and the reward system as the adventure sees it.
    std::shared_ptr<platform::engine::ViewTemplateRegistry> Templates;
    std::unique_ptr<ui::adventure::AdventureModeContainer> AdventureModeContainer;
    std::unique_ptr<AdventureRewardSystem> RewardSystem;

    // The services, in the order they are built.
    std::unique_ptr<adventure::AdventureLevelDataController> AdventureLevelDataController;
    std::unique_ptr<adventure::AdventureZoneInfoProvider> AdventureZoneInfoProvider;
    std::unique_ptr<ui::adventure::AdventureEntityClickService> AdventureEntityClickService;
    std::unique_ptr<adventure::AdventureRewardsManager> AdventureRewardsManager;
    std::unique_ptr<adventure::AdventureFogService> AdventureFogService;
    std::unique_ptr<ui::adventure::AdventureEnvironmentManager> AdventureEnvironmentManager;
    std::unique_ptr<adventure::AdventureLogicManager> AdventureLogicManager;
    std::unique_ptr<adventure::AdventurePremiumPassManager> AdventurePremiumPassManager;
    std::unique_ptr<ui::adventure::AdventureUIManager> AdventureUIManager;
    std::unique_ptr<adventure::AdventureServerProgressController> AdventureServerProgressController;
    adventure::IAdventureZoneInfoProvider* IAdventureZoneInfoProvider = nullptr;
    // What the adventure tutorial's nodes are built with.
    std::unique_ptr<tutorial::TutorialAdventureNodeServices> TutorialNodeServices;
    // The adventure's cell taps as the tutorial's tap lock switches them.
    std::unique_ptr<tutorial::ITutorialClickSwitch> TutorialAdventureClicks;
    std::unique_ptr<tutorial::TutorialServiceAdventure> TutorialServiceAdventure;
    std::unique_ptr<adventure::AdventureBonusRewardsService> AdventureBonusRewardsService;
    std::unique_ptr<analytics::events::AdventureEvents> AdventureEvents;
    std::unique_ptr<analytics::events::TutorialEventsAdventure> TutorialEventsAdventure;
    std::unique_ptr<adventure::AdventureLogicSupervisor> AdventureLogicSupervisor;
    std::unique_ptr<ui::adventure::AdventureCameraAndScrollController> AdventureCameraAndScrollController;
    std::unique_ptr<ui::popup::adventure::AdventurePopupControllerFactory> AdventurePopupControllerFactory;
    // The adventure's popups as its rules and passes open and close them, over the factory.
    std::unique_ptr<ui::popup::adventure::AdventurePopups> AdventurePopups;

private:
    void RegisterPopupControllers();
    void FailIfAsked(const char* step) const;
    void Keep(platform::task::Task<> task);

    GameContext& parent_;
    platform::task::Task<> contentLoad_;
    bool contentLoadStarted_ = false;
    bool disposed_ = false;
    std::function<void(const char*)> failingStep_;
    std::vector<platform::task::Task<>> running_;
    // The adventure tutorial's checkpoints, passed on to the game scene's save service.
    platform::reactive::Disposable tutorialCheckPoints_;
};

}  // namespace tobrins::startup
