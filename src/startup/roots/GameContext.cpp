#include "startup/roots/GameContext.h"

#include "analytics/AnrManager.h"

#include "balance/GemsInfoProvider.h"
#include "field/BarrelSpawner.h"
#include "field/FreeWorkerSpawner.h"
#include "field/MiningService.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftWorkService.h"
#include "field/view/CameraScroll.h"
#include "field/view/EntityUiPresentation.h"
#include "platform/time/FrameClock.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/StartupSequence.h"
#include "startup/roots/TeardownSequence.h"
#include "startup/roots/adventure/AdventureModeScene.h"
#include "startup/roots/game/AccountPopupsModule.h"
#include "startup/roots/game/AnalyticsModule.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/ConesModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/EntityViewsModule.h"
#include "startup/roots/game/EventRatingWindowModule.h"
#include "startup/roots/game/EventRewardsModule.h"
#include "startup/roots/game/EventWindowsModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/FieldPopupsModule.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/ItemUpgradePopupsModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/NotificationsModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PresentationsModule.h"
#include "startup/roots/game/PromotionOfferEventsModule.h"
#include "startup/roots/game/ResourceBarsModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/game/SettingsPopupsModule.h"
#include "startup/roots/game/SupportPopupsModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/game/WheelWindowModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "tutorial/TutorialService.h"

#include <stdexcept>

namespace tobrins::startup {

namespace {

GameContext*& CurrentRoot() {
    static GameContext* root = nullptr;
    return root;
}

}  // namespace

GameContext::GameContext() : GameContext(Settings{}) {}

GameContext::GameContext(Settings settings)
    : settings_(settings),
      popupsModule_(std::make_unique<PopupsModule>(*this)),
      itemUpgradePopupsModule_(std::make_unique<ItemUpgradePopupsModule>(*this)),
      settingsPopupsModule_(std::make_unique<SettingsPopupsModule>(*this)),
      accountPopupsModule_(std::make_unique<AccountPopupsModule>(*this)),
      supportPopupsModule_(std::make_unique<SupportPopupsModule>(*this)),
      fieldModule_(std::make_unique<FieldModule>(*this)),
      entityViewsModule_(std::make_unique<EntityViewsModule>(*this)),
      presentationsModule_(std::make_unique<PresentationsModule>(*this)),
      analyticsModule_(std::make_unique<AnalyticsModule>(*this)),
      analyticsEventsModule_(std::make_unique<AnalyticsEventsModule>(*this)),
      balanceModule_(std::make_unique<BalanceModule>(*this)),
      cameraModule_(std::make_unique<CameraModule>(*this)),
      dragModule_(std::make_unique<DragModule>(*this)),
      levelModule_(std::make_unique<LevelModule>(*this)),
      windowsModule_(std::make_unique<WindowsModule>(*this)),
      miningModule_(std::make_unique<MiningModule>(*this)),
      bannersModule_(std::make_unique<BannersModule>(*this)),
      resourceBarsModule_(std::make_unique<ResourceBarsModule>(*this)),
      conesModule_(std::make_unique<ConesModule>(*this)),
      eventRewardsModule_(std::make_unique<EventRewardsModule>(*this)),
      eventRatingWindowModule_(std::make_unique<EventRatingWindowModule>(*this)),
      eventWindowsModule_(std::make_unique<EventWindowsModule>(*this)),
      rewardsModule_(std::make_unique<RewardsModule>(*this)),
      portalModule_(std::make_unique<PortalModule>(*this)),
      fieldPopupsModule_(std::make_unique<FieldPopupsModule>(*this)),
      hudModule_(std::make_unique<HudModule>(*this)),
      tutorialModule_(std::make_unique<TutorialModule>(*this)),
      purchasesModule_(std::make_unique<game::PurchasesModule>(*this)),
      shopModule_(std::make_unique<game::ShopModule>(*this)),
      promotionsModule_(std::make_unique<game::PromotionsModule>(*this)),
      promotionChainsModule_(std::make_unique<game::PromotionChainsModule>(*this)),
      multiContentPromotionViewsModule_(std::make_unique<game::MultiContentPromotionViewsModule>(*this)),
      adsModule_(std::make_unique<game::AdsModule>(*this)),
      adventureModule_(std::make_unique<AdventureModule>(*this)),
      miniGamesModule_(std::make_unique<MiniGamesModule>(*this)),
      miniGameViewsModule_(std::make_unique<MiniGameViewsModule>(*this)),
      mailModule_(std::make_unique<game::MailModule>(*this)),
      piggyBankAndGiftsModule_(std::make_unique<PiggyBankAndGiftsModule>(*this)),
      delayedAndRubyPromotionsModule_(std::make_unique<game::DelayedAndRubyPromotionsModule>(*this)),
      jettonsModule_(std::make_unique<game::JettonsModule>(*this)),
      dailyTasksModule_(std::make_unique<game::DailyTasksModule>(*this)),
      promotionOfferEventsModule_(std::make_unique<game::PromotionOfferEventsModule>(*this)),
      offerwallModule_(std::make_unique<game::OfferwallModule>(*this)),
      notificationsModule_(std::make_unique<game::NotificationsModule>(*this)) {}

GameContext::~GameContext() {
    startRoutine_ = {};
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
    startSequence_.reset();
    ReleaseServices();
}

GameContext* GameContext::Instance() {
    return CurrentRoot();
}

ProjectContext& GameContext::Parent() const {
    if (parent_ == nullptr) {
        throw std::logic_error("the game scene's root is not linked to a global root");
    }
    return *parent_;
}

void GameContext::InitializeBindings() {
    if (Level().gameInfoLogger_ != nullptr) {
        throw std::logic_error("the scene services are built once");
    }
    // First: the HUD, the card popups and the event rewards ask it, and it reads the scene only
    // when the mode is entered.
    Adventure().BindAdventure();
    Popups().BindPopups();
    ItemUpgradePopups().BindItemUpgradePopups();
    SettingsPopups().BindSettingsPopups();
    AccountPopups().BindAccountPopups();
    SupportPopups().BindSupportPopups();
    fieldModule_->Bind();
    EntityViews().BindEntityViews();
    Presentations().BindPresentations();
    Analytics().BindAnalytics();
    balanceModule_->Bind();
    Camera().BindCameraAndInput();
    Drag().BindDragService();
    Level().BindLevelServices();
    // The field's drops pay collected cones through the line.
    Cones().BindConesModel();
    Drag().BindDropAndEffects();
    // The rewards before the banners: the VIP subscription there renews the daily rewards.
    Rewards().BindRewards();
    Promotions().BindPromotions();
    // The purchases before the banners: the VIP subscription there buys through them.
    Purchases().BindPurchases();
    // The chain and multi-content offers pay through the processors, and the HUD opens their popups.
    PromotionChains().BindPromotionChains();
    // The multi-content popup opens at the offer's start and from the HUD's promotion button.
    MultiContentPromotionViews().BindMultiContentPromotionViews();
    // The cones' view data and popups before the HUD's clicks are routed to them.
    Cones().BindConesViews();
    Shop().BindShop();
    // After the promotions, the purchases and the rewards it pays with.
    DelayedAndRubyPromotions().BindDelayedAndRubyPromotions();
    Banners().BindBalloonsAndBanners();
    Notifications().BindNotifications();
    Portal().BindTapsPortalAndSound();
    // The surprise pays with the rewarded ads and the chests, and closes at a level load.
    balanceModule_->BindSurprise();
    Portal().BindSurprisePopup();
    FieldPopups().BindFieldPopups();
    Ads().BindAds();
    // The mini-game pays through the rewards and refills jettons with the ads; the interface's
    // drawing and prize popups are handed to it first.
    MiniGameViews().BindMiniGameViews();
    MiniGames().BindMiniGames();
    // The wheel window spins with the wheel service and pays with the resource giver and the ads.
    BindWheelWindow(*this);
    Mail().BindMail();
    // The jettons shop pays through the purchases, the rewards and the shop's helpers; the HUD's
    // buttons read it.
    Jettons().BindJettons();
    // The daily tasks count the field's, the chests' and the mini-game's actions and pay through the
    // rewards; the HUD's button and badge read them.
    DailyTasks().BindDailyTasks();
    // After the windows are bound; the HUD's magic-level button opens it.
    ItemUpgradePopups().BindMagicLevelWindow();
    Hud().BindHud();
    Tutorial().BindTutorial();
    // Last: the groups watch the services built above.
    AnalyticsEvents().BindAnalyticsEvents();
    PromotionOfferEvents().BindPromotionOfferEvents();
}

void GameContext::Link() {
    parent_ = ProjectContext::Instance();
    CurrentRoot() = this;
    if (parent_ == nullptr) {
        throw std::logic_error("there is no global root to link the game scene to");
    }
}

void GameContext::Update() {
    if (!isInitialized_) {
        return;
    }
    Parent().Platform().AnrManager().Tick();
    Field().TutorialService().Tick();
    const auto deltaTime = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    Mining().MiningService().Tick(deltaTime);
    Level().ShaftWorkService().Tick(deltaTime);
    Level().FreeWorkerSpawner().Tick();
    Balance().BarrelSpawner().Tick();
    Mining().MysteryBarrelSpawner().Tick();
    Camera().CameraScroll().Tick();
}

void GameContext::LateUpdate() {
    if (!isInitialized_) {
        return;
    }
    Field().GemsInfoProvider().LateTick();
    Jettons().LateTick();
    // The automation unlock has no change stream of its own: it is looked at every frame.
    Level().ShaftAutomateService().Tick();
    EntityViews().EntityUiPresentation().LateTick();
}

void GameContext::OnDestroy() {
    Teardown();
}

}  // namespace tobrins::startup
