#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::promotions {
class PromotionDelayedRewardsController;
class PromotionRubyController;
class RubyPromotionSaveProgressService;
}  // namespace tobrins::promotions

namespace tobrins::ui::popup::promotions {
class DelayedRewardsPromotionsViewService;
}  // namespace tobrins::ui::popup::promotions
namespace tobrins::shop {
class DelayedRewardsPromotionPurchaseProcessor;
class RubyPromotionPurchaseProcessor;
}  // namespace tobrins::shop

namespace tobrins::startup {

class GameContext;
class TeardownSequence;

}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The delayed-rewards promotion and the ruby pass of the scene: their controllers, which pay
// through the reward system and take their processors' purchases, and the ruby pass's server save
// point after a purchase.
class DelayedAndRubyPromotionsModule final {
public:
    explicit DelayedAndRubyPromotionsModule(GameContext& ctx);
    ~DelayedAndRubyPromotionsModule();
    DelayedAndRubyPromotionsModule(const DelayedAndRubyPromotionsModule&) = delete;
    DelayedAndRubyPromotionsModule& operator=(const DelayedAndRubyPromotionsModule&) = delete;

    // After the promotions, the purchases, the rewards, the windows and the popups; the portal's
    // stream is looked up when the controllers subscribe.
    void BindDelayedAndRubyPromotions();
    // In the scene's start order: the delayed rewards after the special promotions, the ruby pass
    // after its purchase processor.
    void InitializeDelayedRewards();
    void InitializeRuby();
    void DisposeAll(TeardownSequence& teardown);
    // First of the scene's releases: the controllers hold the streams of the other modules.
    void Release();

    promotions::PromotionDelayedRewardsController& PromotionDelayedRewardsController() const {
        return SceneService(delayedRewardsController_, "PromotionDelayedRewardsController");
    }
    promotions::PromotionRubyController& PromotionRubyController() const {
        return SceneService(rubyController_, "PromotionRubyController");
    }
    promotions::PromotionDelayedRewardsController* FindPromotionDelayedRewardsController() const {
        return delayedRewardsController_.get();
    }
    promotions::PromotionRubyController* FindPromotionRubyController() const { return rubyController_.get(); }

private:
    // The popup's controller in the popup factory and the service that opens it by itself.
    void BindDelayedRewardsViews();

    GameContext& ctx_;
    shop::DelayedRewardsPromotionPurchaseProcessor* delayedProcessor_ = nullptr;
    shop::RubyPromotionPurchaseProcessor* rubyProcessor_ = nullptr;

    std::unique_ptr<promotions::PromotionDelayedRewardsController> delayedRewardsController_;
    std::unique_ptr<ui::popup::promotions::DelayedRewardsPromotionsViewService> delayedRewardsViewService_;
    std::unique_ptr<promotions::PromotionRubyController> rubyController_;
    std::unique_ptr<promotions::RubyPromotionSaveProgressService> rubySaveProgressService_;
};

}  // namespace tobrins::startup::game
