#pragma once

#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::meta::jettons {

// One real-money purchase of the jettons shop the store confirmed.
struct JettonsShopConfirmedPurchase {
    // The product id the shop asked for: the slot id.
    std::string Id;
    // The store product that was bought.
    std::string StoreProductId;

    friend bool operator==(const JettonsShopConfirmedPurchase&,
                           const JettonsShopConfirmedPurchase&) = default;
};

// What the jettons shop needs of the store and the shop's money helpers, as the scene offers them.
class IJettonsShopPurchases {
public:
    virtual ~IJettonsShopPurchases() = default;

    // False (after showing its own notice) when real money may not be spent now, e.g. an event that
    // ends soon.
    virtual bool CanBuyWithRealMoney() = 0;
    // Starts the store purchase; the answer comes, if ever, on PurchasedStream.
    virtual void TryBuy(const std::string& productId, const std::string& contentId,
                        const std::string& storeProductId) = 0;
    virtual platform::reactive::Observable<JettonsShopConfirmedPurchase> PurchasedStream() const = 0;
    // Offers gems for the amount the player lacks.
    virtual void OfferToBuyRubies(const platform::numeric::BigInteger& missingGems) = 0;
};

}  // namespace tobrins::meta::jettons
