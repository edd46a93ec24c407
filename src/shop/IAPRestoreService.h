#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "shop/PurchaseInfo.h"
#include "userdata/IAPData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::analytics {
class IAnalytics;
}
namespace tobrins::promotions {
class PromotionModeConfigs;
}

namespace tobrins::shop {

class IAPConfig;

// Gives a player back the non-consumable promotion the store says they own (on a new device or
// after a reinstall): maps the store ids of the non-consumable products to the promotions of this
// platform that sell them, asks the store for the first one owned, pays it again through the
// promotions' processor and remembers that purchases were restored, once something was paid.
class IAPRestoreService {
public:
    // Store id -> promotion id, in the catalogue's order.
    using Mapping = std::vector<std::pair<std::string, std::string>>;
    using RestoreCallback = std::function<void(bool found, const PurchaseInfo& info)>;
    // The loaded catalogue, read at each restore (a reload replaces it); none: nothing to restore.
    using CatalogueSource = std::function<const IAPConfig*()>;

    // Each is the scene's and outlives the service.
    struct Services {
        CatalogueSource Catalogue;
        // The mode's promotion contents and parameters.
        const promotions::PromotionModeConfigs* Promotions = nullptr;
        // "iap.json", whose restored flag is kept here.
        userdata::IUserDataProxy<userdata::IAPData>* Record = nullptr;
        // The purchase manager's restore: calls back once, with the first owned product mapped.
        std::function<void(const Mapping&, RestoreCallback)> RestoreFromStore;
        // The promotions' processor's payout; true when something was paid.
        std::function<platform::task::Task<bool>(PurchaseInfo)> Pay;
        std::function<void()> ForceSaveGlobal;
        analytics::IAnalytics* Analytics = nullptr;
        // An info popup (text key, title key), not awaited.
        std::function<void(const std::string&, const std::string&)> ShowInfo;
    };

    static constexpr const char* AlreadyRestoredText = "Purchase_Already_Restored";
    static constexpr const char* RestoreFailedText = "Restore_Purchase_Failed";
    static constexpr const char* RestoreHeader = "Restore_Purchase_Label";

    explicit IAPRestoreService(Services services);
    IAPRestoreService(const IAPRestoreService&) = delete;
    IAPRestoreService& operator=(const IAPRestoreService&) = delete;

    // Builds the mapping.
    void Initialize();
    // The restore button's action.
    void RestoreIAP();
    void Dispose() {}

    bool IsRestored() const;
    // The mapping as the configs give it now.
    Mapping NonConsumableProducts() const;
    platform::reactive::Observable<platform::reactive::Unit> SuccessRestoreStream() const {
        return restored_;
    }

private:
    platform::task::Task<> OnRestored(bool found, PurchaseInfo info);
    void ShowInfo(const char* text) const;

    Services services_;
    Mapping mapping_;
    platform::reactive::Subject<platform::reactive::Unit> restored_;
};

}  // namespace tobrins::shop
