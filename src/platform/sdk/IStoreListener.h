#pragma once

#include <optional>
#include <string>

#include "platform/sdk/StoreTypes.h"

namespace tobrins::platform::sdk {

// What a store tells the game. Every call comes on the main loop, never inside the IStore call
// that caused it.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason,
                                    const std::optional<std::string>& message) = 0;
    // A purchase the player paid for (or one still unconfirmed from before, delivered again).
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    // A purchase waiting for someone's approval; it is delivered through ProcessPurchase later.
    virtual void OnDeferredPurchase(const StoreProduct& product) = 0;
};

}  // namespace tobrins::platform::sdk
