#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::promotions {
class PromotionChainsController;
class PromotionMultiContentController;
}  // namespace tobrins::promotions

namespace tobrins::startup {

class GameContext;

}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The chain promotion and the multi-content promotion of the scene, over the promotion engine's
// triggers and segmentation, the purchase processors that sell their links and contents, the rewarded
// ads and the reward system that pays them.
class PromotionChainsModule final {
public:
    explicit PromotionChainsModule(GameContext& ctx);
    ~PromotionChainsModule();
    PromotionChainsModule(const PromotionChainsModule&) = delete;
    PromotionChainsModule& operator=(const PromotionChainsModule&) = delete;

    // After the promotion engine and the purchases (their processors get the controllers as payers),
    // before the banners, whose HUD clicks open the multi-content popup.
    void BindPromotionChains();

    promotions::PromotionChainsController& PromotionChainsController() const {
        return SceneService(promotionChainsController_, "PromotionChainsController");
    }
    promotions::PromotionMultiContentController& PromotionMultiContentController() const {
        return SceneService(promotionMultiContentController_, "PromotionMultiContentController");
    }

private:
    friend class startup::GameContext;

    // The chain popup's controller in the popup factory; it makes none once the chain is released.
    void BindChainPopup();

    GameContext& ctx_;
    bool untaughtTutorialLogged_ = false;

    // Released by the root in the reverse of this order (GameContext::ReleaseServices).
    std::unique_ptr<promotions::PromotionChainsController> promotionChainsController_;
    std::unique_ptr<promotions::PromotionMultiContentController> promotionMultiContentController_;
};

}  // namespace tobrins::startup::game
