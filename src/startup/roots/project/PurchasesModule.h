#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::platform::sdk {
class IStore;
}  // namespace tobrins::platform::sdk
namespace tobrins::shop {
class IAPLoader;
class IAPManager;
}  // namespace tobrins::shop

namespace tobrins::startup {

class ProjectContext;

// The purchases of the whole run: the platform's store, the store layer over it and the loader
// that starts the store and retries it.
class PurchasesModule final {
public:
    explicit PurchasesModule(ProjectContext& ctx);
    ~PurchasesModule();
    PurchasesModule(const PurchasesModule&) = delete;
    PurchasesModule& operator=(const PurchasesModule&) = delete;

    // The store, the store layer and the loader; after the connection check, the ticker, the
    // application configs and the analytics.
    void BindPurchases();

    platform::sdk::IStore& Store() const { return GlobalService(store_, "Store"); }
    shop::IAPManager& IAPManager() const { return GlobalService(iapManager_, "IAPManager"); }
    shop::IAPLoader& IAPLoader() const { return GlobalService(iapLoader_, "IAPLoader"); }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices):
    // the loader before the store layer, the store layer before the store.
    std::unique_ptr<platform::sdk::IStore> store_;
    std::unique_ptr<shop::IAPManager> iapManager_;
    std::unique_ptr<shop::IAPLoader> iapLoader_;
};

}  // namespace tobrins::startup
