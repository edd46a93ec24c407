#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"
#include "startup/roots/IContext.h"
#include "startup/roots/IParent.h"
#include "startup/roots/ISuccessor.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/AccountPopupsModule.h"
#include "startup/roots/game/AdsModule.h"
#include "startup/roots/game/AdventureModule.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/AnalyticsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/DailyTasksModule.h"
#include "startup/roots/game/DelayedAndRubyPromotionsModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/EventRatingWindowModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/EventWindowsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/FieldPopupsModule.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/ItemUpgradePopupsModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MailModule.h"
#include "startup/roots/game/MiniGameViewsModule.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/MultiContentPromotionViewsModule.h"
#include "startup/roots/game/PiggyBankAndGiftsModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PresentationsModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/SettingsPopupsModule.h"
#include "startup/roots/game/ShopModule.h"
#include "startup/roots/game/SupportPopupsModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/game/WindowsModule.h"

namespace tobrins::platform::input {
class InputRouter;
}

namespace tobrins::startup::game {
class OfferwallModule;
class PromotionOfferEventsModule;
class NotificationsModule;
}  // namespace tobrins::startup::game

namespace tobrins::startup {

class ProgressAndAuthPopups;
class StartupSequence;

// The composition root of the game scene "1.Game": made with the scene and destroyed with it, at
// every load. When the scene starts it links to the global root, builds the scene services in one
// fixed order, hands a few of them to global services, initialises them in their order and only
// then starts ticking. When the scene goes it disposes them in their order.
//
// The scene services belong to feature modules (startup/roots/game/): the root holds the modules,
// builds them in one order and offers one getter per module, e.g. Field().ZonesService(). The
// global root's services are reached through Parent().
class GameContext final : public platform::engine::Behaviour,
                          public IContext,
                          public IParent<ProjectContext>,
                          public ISuccessor<ProjectContext> {
public:
    struct Settings {
        // When set, a start of the scene that fails quits the application with this code (a run
        // that nobody watches must not wait for ever).
        std::optional<int> ExitCodeOnFailure;
        // The window's pointer input after the UI has had its pick; none in a run without a window.
        platform::input::InputRouter* Input = nullptr;
    };

    // Out of line: building the members may need to destroy them, which needs the services' types.
    GameContext();
    explicit GameContext(Settings settings);
    ~GameContext() override;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The scene root that started last; nullptr once it is gone.
    static GameContext* Instance();

    // Throws std::logic_error before the scene has linked to the global root.
    ProjectContext& Parent() const override;

    // Builds the scene services, module by module, in their order. Called once, by the start, after
    // linking.
    void InitializeBindings();

    // True from the end of the start until the teardown: the scene ticks only then.
    bool IsInitialized() const { return isInitialized_; }
    // The start still running or done; nullptr before the scene started.
    const StartupSequence* StartSteps() const { return startSequence_.get(); }
    // The window's pointer input after the UI has had its pick; none in a run without a window.
    platform::input::InputRouter* Input() const { return settings_.Input; }

    // The scene's modules, in the order they are built. Each owns the services it builds.
    PopupsModule& Popups() const { return *popupsModule_; }
    ItemUpgradePopupsModule& ItemUpgradePopups() const { return *itemUpgradePopupsModule_; }
    SettingsPopupsModule& SettingsPopups() const { return *settingsPopupsModule_; }
    AccountPopupsModule& AccountPopups() const { return *accountPopupsModule_; }
    SupportPopupsModule& SupportPopups() const { return *supportPopupsModule_; }
    FieldModule& Field() const { return *fieldModule_; }
    EntityViewsModule& EntityViews() const { return *entityViewsModule_; }
    PresentationsModule& Presentations() const { return *presentationsModule_; }
    AnalyticsModule& Analytics() const { return *analyticsModule_; }
    AnalyticsEventsModule& AnalyticsEvents() const { return *analyticsEventsModule_; }
    BalanceModule& Balance() const { return *balanceModule_; }
    CameraModule& Camera() const { return *cameraModule_; }
    DragModule& Drag() const { return *dragModule_; }
    LevelModule& Level() const { return *levelModule_; }
    WindowsModule& Windows() const { return *windowsModule_; }
    MiningModule& Mining() const { return *miningModule_; }
    BannersModule& Banners() const { return *bannersModule_; }
    ResourceBarsModule& ResourceBars() const { return *resourceBarsModule_; }
    ConesModule& Cones() const { return *conesModule_; }
    MiniGamesModule& MiniGames() const { return *miniGamesModule_; }
    MiniGameViewsModule& MiniGameViews() const { return *miniGameViewsModule_; }
    EventRewardsModule& EventRewards() const { return *eventRewardsModule_; }
    EventRatingWindowModule& EventRatingWindow() const { return *eventRatingWindowModule_; }
    EventWindowsModule& EventWindows() const { return *eventWindowsModule_; }
    RewardsModule& Rewards() const { return *rewardsModule_; }
    PortalModule& Portal() const { return *portalModule_; }
    FieldPopupsModule& FieldPopups() const { return *fieldPopupsModule_; }
    HudModule& Hud() const { return *hudModule_; }
    TutorialModule& Tutorial() const { return *tutorialModule_; }
    game::PurchasesModule& Purchases() const { return *purchasesModule_; }
    game::ShopModule& Shop() const { return *shopModule_; }
    game::PromotionsModule& Promotions() const { return *promotionsModule_; }
    game::PromotionChainsModule& PromotionChains() const { return *promotionChainsModule_; }
    game::MultiContentPromotionViewsModule& MultiContentPromotionViews() const {
        return *multiContentPromotionViewsModule_;
    }
    game::AdsModule& Ads() const { return *adsModule_; }
    AdventureModule& Adventure() const { return *adventureModule_; }
    game::MailModule& Mail() const { return *mailModule_; }
    PiggyBankAndGiftsModule& PiggyBankAndGifts() const { return *piggyBankAndGiftsModule_; }
    game::DelayedAndRubyPromotionsModule& DelayedAndRubyPromotions() const {
        return *delayedAndRubyPromotionsModule_;
    }
    game::JettonsModule& Jettons() const { return *jettonsModule_; }
    game::DailyTasksModule& DailyTasks() const { return *dailyTasksModule_; }
    game::PromotionOfferEventsModule& PromotionOfferEvents() const { return *promotionOfferEventsModule_; }
    game::OfferwallModule& Offerwalls() const { return *offerwallModule_; }
    game::NotificationsModule& Notifications() const { return *notificationsModule_; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    platform::task::Task<> StartRoutine();
    void BuildStartSequence();
    // Adds the Initialize calls of the scene services to the start.
    void InitializeSceneServices(StartupSequence& sequence);
    void Link();
    void ClearFirstEnterFlags();
    void SubscribeServerProfileSavePoints();
    platform::task::Task<> LoadLevel();
    void OnGameInitialized();
    // In a run nobody plays, enters the live event once it can be played.
    void EnterAvailableEventIfUnattended();
    void Teardown();
    // The scene services go one by one in one fixed order across the modules, each before the
    // services it was built on, and only then the modules.
    void ReleaseServices();
    void ReleaseRemainingServices();

    Settings settings_;
    ProjectContext* parent_ = nullptr;
    bool isInitialized_ = false;

    std::unique_ptr<PopupsModule> popupsModule_;
    std::unique_ptr<ItemUpgradePopupsModule> itemUpgradePopupsModule_;
    std::unique_ptr<SettingsPopupsModule> settingsPopupsModule_;
    std::unique_ptr<AccountPopupsModule> accountPopupsModule_;
    std::unique_ptr<SupportPopupsModule> supportPopupsModule_;
    std::unique_ptr<FieldModule> fieldModule_;
    std::unique_ptr<EntityViewsModule> entityViewsModule_;
    std::unique_ptr<PresentationsModule> presentationsModule_;
    std::unique_ptr<AnalyticsModule> analyticsModule_;
    std::unique_ptr<AnalyticsEventsModule> analyticsEventsModule_;
    std::unique_ptr<BalanceModule> balanceModule_;
    std::unique_ptr<CameraModule> cameraModule_;
    std::unique_ptr<DragModule> dragModule_;
    std::unique_ptr<LevelModule> levelModule_;
    std::unique_ptr<WindowsModule> windowsModule_;
    std::unique_ptr<MiningModule> miningModule_;
    std::unique_ptr<BannersModule> bannersModule_;
    std::unique_ptr<ResourceBarsModule> resourceBarsModule_;
    std::unique_ptr<ConesModule> conesModule_;
    std::unique_ptr<EventRewardsModule> eventRewardsModule_;
    std::unique_ptr<EventRatingWindowModule> eventRatingWindowModule_;
    std::unique_ptr<EventWindowsModule> eventWindowsModule_;
    std::unique_ptr<RewardsModule> rewardsModule_;
    std::unique_ptr<PortalModule> portalModule_;
    std::unique_ptr<FieldPopupsModule> fieldPopupsModule_;
    std::unique_ptr<HudModule> hudModule_;
    std::unique_ptr<TutorialModule> tutorialModule_;
    std::unique_ptr<game::PurchasesModule> purchasesModule_;
    std::unique_ptr<game::ShopModule> shopModule_;
    std::unique_ptr<game::PromotionsModule> promotionsModule_;
    std::unique_ptr<game::PromotionChainsModule> promotionChainsModule_;
    std::unique_ptr<game::MultiContentPromotionViewsModule> multiContentPromotionViewsModule_;
    std::unique_ptr<game::AdsModule> adsModule_;
    std::unique_ptr<AdventureModule> adventureModule_;
    std::unique_ptr<MiniGamesModule> miniGamesModule_;
    std::unique_ptr<MiniGameViewsModule> miniGameViewsModule_;
    std::unique_ptr<game::MailModule> mailModule_;
    std::unique_ptr<PiggyBankAndGiftsModule> piggyBankAndGiftsModule_;
    std::unique_ptr<game::DelayedAndRubyPromotionsModule> delayedAndRubyPromotionsModule_;
    std::unique_ptr<game::JettonsModule> jettonsModule_;
    std::unique_ptr<game::DailyTasksModule> dailyTasksModule_;
    std::unique_ptr<game::PromotionOfferEventsModule> promotionOfferEventsModule_;
    std::unique_ptr<game::OfferwallModule> offerwallModule_;
    std::unique_ptr<game::NotificationsModule> notificationsModule_;
    // The global server-config handler holds this scene's promotion migration until the teardown.
    bool promotionsMigrationHandedOut_ = false;
    // The account popups the global sign-in manager opens while this scene is up.
    std::unique_ptr<ProgressAndAuthPopups> progressAndAuthPopups_;
    bool lateDependenciesSet_ = false;
    bool serverProfileSubscribed_ = false;
    platform::reactive::CompositeDisposable unattendedEventEntry_;

    // The start refers to the services, so it goes before them.
    std::unique_ptr<StartupSequence> startSequence_;
    platform::task::Task<> startRoutine_;
};

}  // namespace tobrins::startup
