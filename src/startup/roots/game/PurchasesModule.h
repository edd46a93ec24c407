#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

#include "startup/roots/game/SceneService.h"

namespace tobrins::shop {
class AdventurePurchaseProcessor;
class ChainPromotionPurchaseProcessor;
class ConesPremiumPurchaseProcessor;
class DelayedRewardsPromotionPurchaseProcessor;
class JettonsShopPurchaseProcessor;
class MultiContentPromotionPurchaseProcessor;
class IAPRestoreService;
class PiggyBankPurchaseProcessor;
class PromotionsPurchaseProcessor;
class PruvoIapManager;
class PurchaseController;
class RubyPromotionPurchaseProcessor;
class ShopPurchaseProcessor;
class SubscriptionPurchaseProcessor;
class VIPSubscriptionService;
class IAPConfig;
class IScreenBlackout;
}  // namespace tobrins::shop
namespace tobrins::promotions {
class UserPaymentCriteriaCalculateService;
}  // namespace tobrins::promotions
namespace tobrins::ui::shop {
class PromotionsPurchasePresenter;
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
    // The standard and special offers, bought for real money or gems, and the mega offers' bonus
    // rewards.
    shop::PromotionsPurchaseProcessor& PromotionsPurchaseProcessor() const {
        return SceneService(promotionsPurchaseProcessor_, "PromotionsPurchaseProcessor");
    }
    // The offers' price presses and the rewards shown after each of its payouts.
    ui::shop::PromotionsPurchasePresenter& PromotionsPurchasePresenter() const {
        return SceneService(promotionsPurchasePresenter_, "PromotionsPurchasePresenter");
    }
    // What the settings popup's restore button calls.
    shop::IAPRestoreService& IAPRestoreService() const {
        return SceneService(iapRestoreService_, "IAPRestoreService");
    }

    // The screen's blackout as the purchases see it.
    shop::IScreenBlackout& ScreenBlackout() const;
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

    // The promotions' processor, its presenter and the restore, which pays through the processor.
    void BindPromotionsPurchases(const std::function<void(const std::string&, const std::string&)>& showInfo);
    // The gem offer for the gems a gem-priced offer lacks; true when the player took it up.
    std::function<platform::task::Task<bool>(platform::numeric::BigInteger)> OfferToBuyGemsHook();
    // Closes the absent-resources popups and opens the shop at its gems.
    std::function<platform::task::Task<>()> OpenShopAtGemsHook();

    GameContext& ctx_;

    // The root releases these in its one order across the modules (GameContext::ReleaseServices):
    // the presenter, the processors and the controller before the manager, the manager before the
    // blackout it uses.
    std::unique_ptr<ui::shop::UIScreenBlackout> blackout_;
    std::unique_ptr<shop::PruvoIapManager> pruvoIapManager_;
    std::unique_ptr<shop::JettonsShopPurchaseProcessor> jettonsShopPurchaseProcessor_;
    std::unique_ptr<shop::ShopPurchaseProcessor> shopPurchaseProcessor_;
    std::unique_ptr<shop::PromotionsPurchaseProcessor> promotionsPurchaseProcessor_;
    std::unique_ptr<ui::shop::PromotionsPurchasePresenter> promotionsPurchasePresenter_;
    std::unique_ptr<shop::IAPRestoreService> iapRestoreService_;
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
};

}  // namespace tobrins::startup::game
