#pragma once

#include <memory>

#include "platform/reactive/Disposable.h"

namespace tobrins::analytics {
class IResourceEvents;
}
namespace tobrins::analytics::marketing {
class MarketingEvents;
}
namespace tobrins::analytics::events {
class ApplicationOpenCheckService;
class AuthorizationEventsFromUI;
class ErrorLogEvents;
class FPSEventsLoader;
struct EventEventsSources;
struct ResourceEventsSources;
class EventEvents;
class LevelEvents;
class MagicLevelEvents;
class MysteryPagesEvents;
class ConesEvents;
class ChestEvents;
class CardEvents;
class GiftEvents;
class NonConsecutivePlayDaysEvents;
class ObjectEvents;
class ResourceEvents;
class SessionEvents;
class SpaceUsageEvents;
class TutorialEvents;
class VersionEvents;
}  // namespace tobrins::analytics::events

namespace tobrins::startup {

class GameContext;

// The game scene's analytics event groups: built after the services they watch, each started at
// its place in the scene's start-up and disposed with the scene.
class AnalyticsEventsModule final {
public:
    explicit AnalyticsEventsModule(GameContext& ctx);
    ~AnalyticsEventsModule();
    AnalyticsEventsModule(const AnalyticsEventsModule&) = delete;
    AnalyticsEventsModule& operator=(const AnalyticsEventsModule&) = delete;

    void BindAnalyticsEvents();
    // The shafts' group, which the tutorial's smithy activity reports through; none before binding.
    analytics::events::ObjectEvents* FindObjectEvents() const { return objectEvents_.get(); }
    // The group the shaft automation popup reports a shaft it cannot automate to; none before binding.
    analytics::IResourceEvents* FindResourceEvents() const;
    // Among the first groups, before the interface unlocks.
    void InitializeTutorialEvents();
    // Among the first groups, after the tutorial's.
    void InitializeObjectEvents();
    // Among the scene's groups, after the shop's.
    void InitializeEventEvents();
    // Among the scene's groups, after the live events' group.
    void InitializeResourceEvents();
    // Among the scene's groups, before the level's.
    void InitializeMagicLevelEvents();
    // After the zones and before the level loads, so that the level's gates and portal are seen.
    void InitializeLevelEvents();
    // The groups of the session and the account (their own unit): built with the others, each
    // started at its place, disposed and released before the others.
    void BindSessionEvents();
    // Just before the scene's groups: the run's frame-rate group names this scene's windows.
    void InitializeFPSEventsLoader();
    // Among the first groups, after the tutorial's: the session's report, once per run.
    void InitializeSessionEvents();
    // Among the scene's groups, before the error group: the account popups.
    void InitializeAuthorizationEventsFromUI();
    // Among the scene's groups, before the mini-games' groups.
    void InitializeErrorLogEvents();
    // Among the scene's groups, before the resource group.
    void InitializeVersionEvents();
    // Among the scene's groups, after the resource group.
    void InitializeSpaceUsageEvents();
    // After the portal's surprise services: the opening report and its suppressions.
    void InitializeApplicationOpenCheck();
    // Among the scene's groups, after the banner and interstitial services.
    void InitializePlayDaysEvents();
    // The money's groups (their own unit): built with the others.
    void BindMarketingEvents();
    // Among the scene's groups, before the live events' group: the shop module's shop analytics.
    void InitializeShopAnalytics();
    // Among the scene's groups, after the live events' group.
    void InitializeMarketingEvents();
    // The group the buy-missing-resources popup and the save service report to; none before binding
    // and after release.
    analytics::marketing::MarketingEvents* FindMarketingEvents() const { return marketingEvents_.get(); }
    // The groups of the meta features (their own unit): built with the others, each started at
    // its place, disposed and released before the others.
    void BindMetaEvents();
    // Right after the level's group.
    void InitializeMysteryPagesEvents();
    // Among the first groups, after the shafts' group.
    void InitializeCardEvents();
    // Among the first groups, after the cards' group.
    void InitializeChestEvents();
    // Among the first groups, after the chests' group.
    void InitializeConesEvents();
    // Among the first groups, after the daily rewards' group.
    void InitializeGiftEvents();
    void DisposeMetaEvents();
    void ReleaseMetaEvents();
    // The groups of the wheel, the surprise, the rate-us prompt, the jettons shop and the
    // mini-games (their own unit): built with the others, each started at its place, disposed and
    // released before the others.
    void BindFeatureEvents();
    // The first groups of the scene: the rate-us prompt's, then the surprise's.
    void InitializeRateUsAndSurpriseEvents();
    // Among the first groups, after the tutorial's.
    void InitializeWheelEvent();
    // Among the scene's groups, after the gifts' group.
    void InitializeJettonsShopEvents();
    // Among the scene's groups, after the error group: the mini-game window's, then the storage game's.
    void InitializeMiniGameEvents();
    void DisposeFeatureEvents();
    void ReleaseFeatureEvents();
    void DisposeSessionEvents();
    void ReleaseSessionEvents();
    // Every group started, the last first.
    void Dispose();
    // Before the services the groups watch go.
    void Release();

private:
    // The end-of-event claims and the chests' crowns, from the scene's reward services.
    void FillSceneStreams(analytics::events::EventEventsSources& events) const;
    // The offer the promotions would make to a player who cannot automate a shaft.
    void FillOfferLookup(analytics::events::ResourceEventsSources& resources) const;

    GameContext& ctx_;

    std::unique_ptr<analytics::events::TutorialEvents> tutorialEvents_;
    std::unique_ptr<analytics::events::ObjectEvents> objectEvents_;
    std::unique_ptr<analytics::events::EventEvents> eventEvents_;
    std::unique_ptr<analytics::events::MagicLevelEvents> magicLevelEvents_;
    std::unique_ptr<analytics::events::LevelEvents> levelEvents_;
    std::unique_ptr<analytics::events::ResourceEvents> resourceEvents_;
    bool tutorialEventsStarted_ = false;
    bool objectEventsStarted_ = false;
    bool eventEventsStarted_ = false;
    bool magicLevelEventsStarted_ = false;
    bool levelEventsStarted_ = false;
    bool resourceEventsStarted_ = false;

    std::unique_ptr<analytics::events::FPSEventsLoader> fpsEventsLoader_;
    std::unique_ptr<analytics::events::SessionEvents> sessionEvents_;
    std::unique_ptr<analytics::events::ErrorLogEvents> errorLogEvents_;
    std::unique_ptr<analytics::events::VersionEvents> versionEvents_;
    std::unique_ptr<analytics::events::NonConsecutivePlayDaysEvents> playDaysEvents_;
    std::unique_ptr<analytics::events::SpaceUsageEvents> spaceUsageEvents_;
    std::unique_ptr<analytics::events::ApplicationOpenCheckService> applicationOpenCheck_;
    std::unique_ptr<analytics::events::AuthorizationEventsFromUI> authorizationEventsFromUI_;
    bool fpsEventsLoaderStarted_ = false;
    bool sessionEventsStarted_ = false;
    bool errorLogEventsStarted_ = false;
    bool versionEventsStarted_ = false;
    bool playDaysEventsStarted_ = false;
    bool spaceUsageEventsStarted_ = false;
    bool applicationOpenCheckStarted_ = false;
    bool authorizationEventsFromUIStarted_ = false;

    void DisposeMarketingEvents();
    std::unique_ptr<analytics::marketing::MarketingEvents> marketingEvents_;
    platform::reactive::Disposable chainLinkNumber_;
    bool marketingEventsStarted_ = false;
    bool shopAnalyticsStarted_ = false;
    std::unique_ptr<analytics::events::MysteryPagesEvents> mysteryPagesEvents_;
    bool mysteryPagesEventsStarted_ = false;
    std::unique_ptr<analytics::events::ConesEvents> conesEvents_;
    bool conesEventsStarted_ = false;
    std::unique_ptr<analytics::events::ChestEvents> chestEvents_;
    bool chestEventsStarted_ = false;
    std::unique_ptr<analytics::events::CardEvents> cardEvents_;
    bool cardEventsStarted_ = false;
    std::unique_ptr<analytics::events::GiftEvents> giftEvents_;
    bool giftEventsStarted_ = false;
    struct FeatureEventGroups;
    struct FeatureEventGroupsDeleter {
        void operator()(FeatureEventGroups* groups) const;
    };
    std::unique_ptr<FeatureEventGroups, FeatureEventGroupsDeleter> featureEvents_;
};

}  // namespace tobrins::startup
