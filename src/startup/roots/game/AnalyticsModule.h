#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::analytics {
class AnrAnalyticsBridge;
class AnrStateManager;
class TobrinsAdRevenueBridge;
}  // namespace tobrins::analytics

namespace tobrins::startup {

class GameContext;

// The watchdog's state manager and its bridge to the game analytics, and the ad revenue bridge.
class AnalyticsModule final {
public:
    explicit AnalyticsModule(GameContext& ctx);
    ~AnalyticsModule();
    AnalyticsModule(const AnalyticsModule&) = delete;
    AnalyticsModule& operator=(const AnalyticsModule&) = delete;

    void BindAnalytics();
    // The scene's paid-impression bridge; none before binding or after release.
    analytics::TobrinsAdRevenueBridge* FindTobrinsAdRevenueBridge() const {
        return tobrinsAdRevenueBridge_.get();
    }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<analytics::AnrStateManager> anrStateManager_;
    std::unique_ptr<analytics::AnrAnalyticsBridge> anrAnalyticsBridge_;
    std::unique_ptr<analytics::TobrinsAdRevenueBridge> tobrinsAdRevenueBridge_;
};

}  // namespace tobrins::startup
