#include "shop/IAPRestoreService.h"

#include <utility>

#include "platform/log/Logger.h"
#include "shop/IAPConfig.h"

namespace tobrins::shop {

namespace {

constexpr std::int32_t kNonConsumableProductType = 1;

}  // namespace

IAPRestoreService::IAPRestoreService(CatalogueSource catalogue, Hooks hooks)
    : catalogue_(std::move(catalogue)), hooks_(std::move(hooks)) {}

std::vector<std::string> IAPRestoreService::NonConsumableProducts() const {
    std::vector<std::string> products;
    const IAPConfig* config = catalogue_ ? catalogue_() : nullptr;
    if (config == nullptr) {
        return products;
    }
    for (const auto& [id, product] : config->AllProducts) {
        if (product.ProductType == kNonConsumableProductType) {
            products.push_back(id);
        }
    }
    return products;
}

void IAPRestoreService::RestoreIAP() {
    if (NonConsumableProducts().empty()) {
        platform::log::Logger::Log("Non Consumable Products not found!");
        return;
    }
    if (isRestored_) {
        if (hooks_.showAlreadyRestored) {
            hooks_.showAlreadyRestored();
        }
        return;
    }
    if (!hooks_.restoreFromStore) {
        platform::log::Logger::Warning(
            "IAPRestore> No store on this platform; the purchases are not restored");
        return;
    }
    hooks_.restoreFromStore();
}

}  // namespace tobrins::shop
