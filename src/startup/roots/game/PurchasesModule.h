#pragma once

#include <memory>

#include "platform/reactive/CompositeDisposable.h"

#include "startup/roots/game/SceneService.h"

namespace tobrins::shop {
class AdventurePurchaseProcessor;
class ChainPromotionPurchaseProcessor;
class ConesPremiumPurchaseProcessor;
class DelayedRewardsPromotionPurchaseProcessor;
class JettonsShopPurchaseProcessor;
class MultiContentPromotionPurchaseProcessor;
class PiggyBankPurchaseProcessor;
class PruvoIapManager;
class PurchaseController;
class RubyPromotionPurchaseProcessor;
class ShopPurchaseProcessor;
class SubscriptionPurchaseProcessor;
class VIPSubscriptionService;
class IAPConfig;
}  // namespace tobrins::shop
namespace tobrins::promotions {
class UserPaymentCriteriaCalculateService;
}  // namespace tobrins::promotions
namespace tobrins::ui::shop {
class PurchaseRewardPresenter;
class UIScreenBlackout;
}  // namespace tobrins::ui::shop

namespace tobrins::startup {

class GameContext;

}  // namespace tobrins::startup

// In a namespace of its own: the global root has a purchases module of that name too.
namespace tobrins::startup::game {

// The scene's side of the purchases: the game's purchase manager over the global store layer, the
// purchase processors of the selling features, the purchases paid with the game's own currencies
// the VIP subscription, and the gem reward popup of a bought gem pack.
class PurchasesModule final {
public:
    explicit PurchasesModule(GameContext& ctx);
    ~PurchasesModule();
    PurchasesModule(const PurchasesModule&) = delete;
    PurchasesModule& operator=(const PurchasesModule&) = delete;

    // After the entity views (the blackout), the field, balance, level, mining, drag and rewards
    // modules.
    void BindPurchases();

    shop::PruvoIapManager& PruvoIapManager() const {
        return SceneService(pruvoIapManager_, "PruvoIapManager");
    }
    shop::JettonsShopPurchaseProcessor& JettonsShopPurchaseProcessor() const {
        return SceneService(jettonsShopPurchaseProcessor_, "JettonsShopPurchaseProcessor");
    }
    shop::ShopPurchaseProcessor& ShopPurchaseProcessor() const {
        return SceneService(shopPurchaseProcessor_, "ShopPurchaseProcessor");
    }
    shop::SubscriptionPurchaseProcessor& SubscriptionPurchaseProcessor() const {
        return SceneService(subscriptionPurchaseProcessor_, "SubscriptionPurchaseProcessor");
    }
    // The VIP subscription, bought through the subscription processor.
    shop::VIPSubscriptionService& VIPSubscriptionService() const {
        return SceneService(vipSubscriptionService_, "VIPSubscriptionService");
    }
    shop::ConesPremiumPurchaseProcessor& ConesPremiumPurchaseProcessor() const {
        return SceneService(conesPremiumPurchaseProcessor_, "ConesPremiumPurchaseProcessor");
    }
    shop::PiggyBankPurchaseProcessor& PiggyBankPurchaseProcessor() const {
        return SceneService(piggyBankPurchaseProcessor_, "PiggyBankPurchaseProcessor");
    }
    shop::ChainPromotionPurchaseProcessor& ChainPromotionPurchaseProcessor() const {
        return SceneService(chainPromotionPurchaseProcessor_, "ChainPromotionPurchaseProcessor");
    }
    shop::DelayedRewardsPromotionPurchaseProcessor& DelayedRewardsPromotionPurchaseProcessor() const {
        return SceneService(delayedRewardsPromotionPurchaseProcessor_,
                            "DelayedRewardsPromotionPurchaseProcessor");
    }
    shop::RubyPromotionPurchaseProcessor& RubyPromotionPurchaseProcessor() const {
        return SceneService(rubyPromotionPurchaseProcessor_, "RubyPromotionPurchaseProcessor");
    }
    shop::MultiContentPromotionPurchaseProcessor& MultiContentPromotionPurchaseProcessor() const {
        return SceneService(multiContentPromotionPurchaseProcessor_,
                            "MultiContentPromotionPurchaseProcessor");
    }
    shop::AdventurePurchaseProcessor& AdventurePurchaseProcessor() const {
        return SceneService(adventurePurchaseProcessor_, "AdventurePurchaseProcessor");
    }
    // Pays the mega offers' claimed bonus rewards, with their reward popups, until the promotions'
    // purchase processor pays them; ends with the scene.
    void DisposeMegaBonusPayouts() { megaBonusPayouts_.Clear(); }

    shop::PurchaseController& PurchaseController() const {
        return SceneService(purchaseController_, "PurchaseController");
    }
    // The non-paying flag, which each recorded purchase updates.
    promotions::UserPaymentCriteriaCalculateService& UserPaymentCriteriaCalculateService() const {
        return SceneService(userPaymentCriteriaCalculateService_, "UserPaymentCriteriaCalculateService");
    }
    ui::shop::PurchaseRewardPresenter& PurchaseRewardPresenter() const {
        return SceneService(purchaseRewardPresenter_, "PurchaseRewardPresenter");
    }

private:
    friend class startup::GameContext;

    GameContext& ctx_;

    // The root releases these in its one order across the modules (GameContext::ReleaseServices):
    // the presenter, the processors and the controller before the manager, the manager before the
    // blackout it uses.
    std::unique_ptr<ui::shop::UIScreenBlackout> blackout_;
    std::unique_ptr<shop::PruvoIapManager> pruvoIapManager_;
    std::unique_ptr<shop::JettonsShopPurchaseProcessor> jettonsShopPurchaseProcessor_;
    std::unique_ptr<shop::ShopPurchaseProcessor> shopPurchaseProcessor_;
    // The store plans the subscriptions are checked against, as the scene started with them.
    std::shared_ptr<const shop::IAPConfig> subscriptionPlans_;
    std::unique_ptr<shop::SubscriptionPurchaseProcessor> subscriptionPurchaseProcessor_;
    std::unique_ptr<shop::VIPSubscriptionService> vipSubscriptionService_;
    std::unique_ptr<shop::ConesPremiumPurchaseProcessor> conesPremiumPurchaseProcessor_;
    std::unique_ptr<shop::PiggyBankPurchaseProcessor> piggyBankPurchaseProcessor_;
    std::unique_ptr<shop::ChainPromotionPurchaseProcessor> chainPromotionPurchaseProcessor_;
    std::unique_ptr<shop::DelayedRewardsPromotionPurchaseProcessor> delayedRewardsPromotionPurchaseProcessor_;
    std::unique_ptr<shop::RubyPromotionPurchaseProcessor> rubyPromotionPurchaseProcessor_;
    std::unique_ptr<shop::MultiContentPromotionPurchaseProcessor> multiContentPromotionPurchaseProcessor_;
    std::unique_ptr<shop::AdventurePurchaseProcessor> adventurePurchaseProcessor_;
    std::unique_ptr<shop::PurchaseController> purchaseController_;
    std::unique_ptr<ui::shop::PurchaseRewardPresenter> purchaseRewardPresenter_;
    std::unique_ptr<promotions::UserPaymentCriteriaCalculateService> userPaymentCriteriaCalculateService_;
    platform::reactive::CompositeDisposable megaBonusPayouts_;
};

}  // namespace tobrins::startup::game
