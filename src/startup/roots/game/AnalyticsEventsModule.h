#pragma once

#include <memory>

namespace tobrins::analytics {
class IResourceEvents;
}
namespace tobrins::analytics::events {
struct EventEventsSources;
struct ResourceEventsSources;
class EventEvents;
class LevelEvents;
class MagicLevelEvents;
class ObjectEvents;
class ResourceEvents;
class TutorialEvents;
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
};

}  // namespace tobrins::startup
