#pragma once

#include <memory>

namespace tobrins::analytics::events {
class DelayedRewardEvents;
class MegaPromotionEvents;
class PromotionChainEvents;
class RubyPromotionEvents;
}  // namespace tobrins::analytics::events

namespace tobrins::startup {
class GameContext;
}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The analytics groups of the special promotion kinds (mega, chain, delayed rewards, ruby pass):
// built after the promotions, each started at its place in the scene's start-up, disposed with the
// scene's other groups.
class PromotionOfferEventsModule final {
public:
    explicit PromotionOfferEventsModule(GameContext& ctx);
    ~PromotionOfferEventsModule();
    PromotionOfferEventsModule(const PromotionOfferEventsModule&) = delete;
    PromotionOfferEventsModule& operator=(const PromotionOfferEventsModule&) = delete;

    // After the promotions, the popups and the analytics module.
    void BindPromotionOfferEvents();
    // Among the first groups, before the interface unlocks.
    void InitializeMegaPromotionEvents();
    // Among the scene's groups, after the application-open check.
    void InitializePromotionChainAndDelayedRewardEvents();
    // Among the scene's groups, after the play-days group.
    void InitializeRubyPromotionEvents();
    // The chain popup's report; none before binding or after release.
    analytics::events::PromotionChainEvents* FindPromotionChainEvents() const { return chainEvents_.get(); }
    // Every group started, the last first.
    void Dispose();
    // Before the services the groups watch go.
    void Release();

private:
    GameContext& ctx_;

    std::unique_ptr<analytics::events::MegaPromotionEvents> megaEvents_;
    std::unique_ptr<analytics::events::PromotionChainEvents> chainEvents_;
    std::unique_ptr<analytics::events::DelayedRewardEvents> delayedRewardEvents_;
    std::unique_ptr<analytics::events::RubyPromotionEvents> rubyEvents_;
    bool megaStarted_ = false;
    bool chainAndDelayedStarted_ = false;
    bool rubyStarted_ = false;
};

}  // namespace tobrins::startup::game
