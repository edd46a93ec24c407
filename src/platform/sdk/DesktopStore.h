#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/IStore.h"

namespace tobrins::platform::sdk {

// The store of the desktop build. With purchasing enabled (development builds) it sells every
// product it is given at its configured price, "$" + price, and completes a purchase by itself on
// a later turn of the main loop. As real stores do, it keeps each purchase unconfirmed until the
// game confirms it: unconfirmed purchases are kept in a small file and delivered again after the
// next successful Initialize, also in a later run. Without purchasing every Initialize fails
// with PurchasingUnavailable.
class DesktopStore final : public IStore {
public:
    // The file name in the game's data directory.
    static constexpr const char* PendingFileName = "store_pending.json";
    // At most this many unconfirmed purchases are kept; a file holding more is refused.
    static constexpr std::size_t MaxPendingPurchases = 64;

    // True in a development build (TOBRINS_DEV_BUILD).
    static bool PurchasingEnabledByBuild();

    explicit DesktopStore(std::filesystem::path pendingFile,
                          bool purchasingEnabled = PurchasingEnabledByBuild());
    ~DesktopStore() override;
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> definitions) override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const override;

    bool PurchasingEnabled() const { return purchasingEnabled_; }

private:
    struct PendingPurchase {
        std::string ProductId;
        std::string TransactionId;
        std::string Receipt;
    };

    void CompleteInitialize(std::vector<ProductDefinition> definitions);
    void CompletePurchase(const std::string& productId);
    void Deliver(const PendingPurchase& purchase);
    std::vector<PendingPurchase> ReadPending() const;
    // The file's purchases; nothing, with the problem told, when it is broken.
    std::optional<std::vector<PendingPurchase>> ParsePending(std::string& problem) const;
    void WritePending() const;
    // Runs the action on a later turn of the main loop unless this store is gone by then.
    void Later(std::function<void()> action);

    std::filesystem::path pendingFile_;
    bool purchasingEnabled_;
    IStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::map<std::string, StoreProduct> products_;
    std::vector<PendingPurchase> pending_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tobrins::platform::sdk
