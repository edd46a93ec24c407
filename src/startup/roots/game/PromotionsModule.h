#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::balance {
class PromotionsContentConvertService;
}  // namespace tobrins::balance
namespace tobrins::field {
class ShaftAutomateInabilitySource;
}  // namespace tobrins::field
namespace tobrins::promotions {
class MegaPromotionsController;
class MegaPromotionsInfoProvider;
class MegaPromotionsViewService;
class PromotionDaysEventHandler;
class PromotionSegmentationController;
class PromotionsController;
class PromotionsRuntimeMigrateService;
class PromotionsStartEventHandler;
class SpecialPromotionsController;
}  // namespace tobrins::promotions

namespace tobrins::startup {

class GameContext;

}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The promotion engine of the scene: the segmentation of the player's contents, the migration of
// the saved promotions, the trigger sources over the field, the popups and the ticker, the
// standard, special and mega controllers, the day counter and the conversion of contents into rewards.
class PromotionsModule final {
public:
    explicit PromotionsModule(GameContext& ctx);
    ~PromotionsModule();
    PromotionsModule(const PromotionsModule&) = delete;
    PromotionsModule& operator=(const PromotionsModule&) = delete;

    // After the field, balance, level (windows and mining) and popup modules; before the banners,
    // which show the active offers, and the field popups, which report shaft activations. The
    // portal is bound later: its stream is looked up when the sources subscribe.
    void BindPromotions();

    promotions::PromotionSegmentationController& PromotionSegmentationController() const {
        return SceneService(promotionSegmentationController_, "PromotionSegmentationController");
    }
    promotions::PromotionsRuntimeMigrateService& PromotionsRuntimeMigrateService() const {
        return SceneService(promotionsRuntimeMigrateService_, "PromotionsRuntimeMigrateService");
    }
    balance::PromotionsContentConvertService& PromotionsContentConvertService() const {
        return SceneService(promotionsContentConvertService_, "PromotionsContentConvertService");
    }
    promotions::PromotionsStartEventHandler& PromotionsStartEventHandler() const {
        return SceneService(promotionsStartEventHandler_, "PromotionsStartEventHandler");
    }
    promotions::PromotionsController& PromotionsController() const {
        return SceneService(promotionsController_, "PromotionsController");
    }
    promotions::PromotionDaysEventHandler& PromotionDaysEventHandler() const {
        return SceneService(promotionDaysEventHandler_, "PromotionDaysEventHandler");
    }
    promotions::SpecialPromotionsController& SpecialPromotionsController() const {
        return SceneService(specialPromotionsController_, "SpecialPromotionsController");
    }
    promotions::MegaPromotionsInfoProvider& MegaPromotionsInfoProvider() const {
        return SceneService(megaPromotionsInfoProvider_, "MegaPromotionsInfoProvider");
    }
    promotions::MegaPromotionsController& MegaPromotionsController() const {
        return SceneService(megaPromotionsController_, "MegaPromotionsController");
    }
    promotions::MegaPromotionsViewService& MegaPromotionsViewService() const {
        return SceneService(megaPromotionsViewService_, "MegaPromotionsViewService");
    }

private:
    friend class startup::GameContext;

    GameContext& ctx_;

    // Released by the root in the reverse of this order (GameContext::ReleaseServices).
    std::unique_ptr<promotions::PromotionSegmentationController> promotionSegmentationController_;
    std::unique_ptr<promotions::PromotionsRuntimeMigrateService> promotionsRuntimeMigrateService_;
    std::unique_ptr<balance::PromotionsContentConvertService> promotionsContentConvertService_;
    std::unique_ptr<field::ShaftAutomateInabilitySource> shaftAutomateInabilitySource_;
    std::unique_ptr<promotions::PromotionsStartEventHandler> promotionsStartEventHandler_;
    std::unique_ptr<promotions::PromotionsController> promotionsController_;
    std::unique_ptr<promotions::PromotionDaysEventHandler> promotionDaysEventHandler_;
    std::unique_ptr<promotions::SpecialPromotionsController> specialPromotionsController_;
    std::unique_ptr<promotions::MegaPromotionsInfoProvider> megaPromotionsInfoProvider_;
    std::unique_ptr<promotions::MegaPromotionsController> megaPromotionsController_;
    std::unique_ptr<promotions::MegaPromotionsViewService> megaPromotionsViewService_;
};

}  // namespace tobrins::startup::game
