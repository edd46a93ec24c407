#pragma once

namespace tobrins::promotions {
class ShopPromotionsConfig;
}

namespace tobrins::balance {

// The shop promotions of the global configs. A reload of the global configs replaces the config
// object, so holders keep the provider and ask again at every use.
class IShopPromotionsConfigProvider {
public:
    virtual ~IShopPromotionsConfigProvider() = default;

    virtual const promotions::ShopPromotionsConfig& ShopPromotionsConfig() const = 0;
};

}  // namespace tobrins::balance
