#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "shop/BuyAbsentResourcesPriceProvider.h"
#include "shop/ChestBuyData.h"
#include "shop/PurchaseEvent.h"

namespace tobrins::config {
struct ShopConfig;
struct ShopCrystalConfig;
struct ShopElixirConfig;
struct ShopTimeAccelerationPotionConfig;
}  // namespace tobrins::config
namespace tobrins::promotions {
class ShopPromotionsConfig;
}
namespace tobrins::userdata {
struct FreeChestData;
class ICrystalResourceProvider;
}  // namespace tobrins::userdata
namespace tobrins::balance {
class FreeTimeAccelerationInfo;
}
namespace tobrins::meta::chests {
class ChestService;
class IChestContentInfo;
}  // namespace tobrins::meta::chests
namespace tobrins::meta::downtime {
class TimeAccelerationService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
class ResourceTaker;
}  // namespace tobrins::meta::rewards

namespace tobrins::shop {

// The shop's purchases paid with the game's own currencies, or free: a chest, a time potion, an
// elixir pack, a crystal pack. Each gives the goods, takes the price and announces the purchase on
// PurchasedStream, in that order (a paid chest is opened before its price is taken). A price the
// player cannot pay when the purchase arrives buys nothing: it is logged, nothing is given, taken or
// announced.
class PurchaseController {
public:
    // Everything is the scene's and outlives the controller. shop is the mode's shop config and
    // shopPromotions the global shop promotions config, both filled anew in place by a reload.
    struct Services {
        meta::rewards::ResourceGiver* Giver = nullptr;
        meta::rewards::ResourceTaker* Taker = nullptr;
        userdata::ICrystalResourceProvider* Crystals = nullptr;
        meta::chests::ChestService* Chests = nullptr;
        meta::chests::IChestContentInfo* ChestContent = nullptr;
        meta::downtime::TimeAccelerationService* TimeAcceleration = nullptr;
        balance::FreeTimeAccelerationInfo* FreeTimeAcceleration = nullptr;
        // The free-chest queue's DequeueFreeChest.
        std::function<std::optional<userdata::FreeChestData>()> DequeueFreeChest;
        const config::ShopConfig* Shop = nullptr;
        const promotions::ShopPromotionsConfig* ShopPromotions = nullptr;
    };

    explicit PurchaseController(Services services);
    PurchaseController(const PurchaseController&) = delete;
    PurchaseController& operator=(const PurchaseController&) = delete;

    // A free chest takes the head of the free-chest queue: its contents rolled afresh after an ad,
    // else those rolled with the queued chest. A paid chest is rolled by the chest service.
    void PurchaseChest(const ChestBuyData& chestBuyData, bool isAdWatched);
    // A free charge of the slot, when the potion can be accumulated and one is left, pays instead
    // of the gems.
    void PurchaseTimePotion(const std::string& slotId,
                            const config::ShopTimeAccelerationPotionConfig& potionConfig);
    // The slot is the key of the mode's elixir offers holding this very config; none when it is not
    // one of them.
    void PurchaseResource(const config::ShopElixirConfig& elixirConfig);
    // slotId, when given, names the crystal offer (the shop's crystal lists hold copies of the
    // config); otherwise the key of the shop promotions' crystal offers holding this very config.
    void PurchaseResource(const config::ShopCrystalConfig& config, const std::string& slotId = {});

    // What an upgrade lacks, bought for price gems in one step: elixir through the giver, crystals
    // and card copies added to their resource; any other kind is not given and is logged. False,
    // with nothing given or taken, while the gems do not reach the price.
    bool PurchaseAbsentResources(const BuyAbsentResourcesPriceProvider::AbsentResources& absent,
                                 const platform::numeric::BigInteger& price);

    platform::reactive::Observable<PurchaseEvent> PurchasedStream() const { return purchased_; }

private:
    // Whether the player holds price of the resource; logs the purchase that is refused.
    bool CanPay(const char* what, config::UniversalRewardType resource,
                const platform::numeric::BigInteger& price) const;

    Services services_;
    platform::reactive::Subject<PurchaseEvent> purchased_;
};

}  // namespace tobrins::shop
