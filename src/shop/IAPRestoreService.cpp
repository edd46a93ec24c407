/*
 * Maps owned-once products to promotions, asks the store which one the player holds, and pays it
 * again. RestoreIAP rebuilds the mapping and hands it to RestoreFromStore with a callback; the
 * callback starts OnRestored, which reports the answer, awaits the payout and then records it. The
 * restored flag in Record links both ends: OnRestored sets it only after a successful payout, and
 * RestoreIAP refuses to start once it is set.
 */
#include "shop/IAPRestoreService.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/IAnalytics.h"
#include "common/TobrinsPlatformExtensions.h"
#include "platform/log/Logger.h"
#include "promotions/PromotionModeConfigs.h"
#include "shop/IAPConfig.h"

namespace tobrins::shop {

namespace {

constexpr std::int32_t kNonConsumableProductType = 1;

const platform::log::FeatureLog& RestoreLog() {
    static const platform::log::FeatureLog log("IAPRestore");
    return log;
}

}  // namespace

IAPRestoreService::IAPRestoreService(Services services) : services_(std::move(services)) {}

void IAPRestoreService::Initialize() {
    mapping_ = NonConsumableProducts();
}

bool IAPRestoreService::IsRestored() const {
    // Without a record the answer is false, so a restore is still allowed.
    return services_.Record != nullptr && services_.Record->ReadOnly().IsPurchasesRestored();
}

IAPRestoreService::Mapping IAPRestoreService::NonConsumableProducts() const {
    Mapping mapping;
    const IAPConfig* catalogue = services_.Catalogue ? services_.Catalogue() : nullptr;
    if (catalogue == nullptr || services_.Promotions == nullptr) {
        return mapping;
    }
    const auto& parameters = services_.Promotions->AllPromotionsParameters();
    for (const auto& [storeId, product] : catalogue->AllProducts) {
        const std::string& id = storeId;
        const bool mapped = std::any_of(mapping.begin(), mapping.end(),
                                        [&id](const auto& entry) { return entry.first == id; });
        // Keeps at most one entry per store id. For example, a product of type 0 is skipped, and
        // so is a type 1 product whose id is already mapped.
        if (product.ProductType != kNonConsumableProductType || mapped) {
            continue;
        }
        for (const auto& [promotionId, content] : services_.Promotions->PromotionContent) {
            const auto promotion = parameters.find(promotionId);
            // A promotion without parameters is passed over. If p1 and p2 both sell store id "a"
            // but only p2 is for this platform, the entry is ("a", "p2").
            if (promotion != parameters.end() &&
                common::TobrinsPlatformExtensions::IsCurrentPlatform(promotion->second.Platform) &&
                content.OfferId == storeId) {
                mapping.emplace_back(storeId, promotionId);
                // The first matching promotion wins; later ones selling the same product are
                // ignored.
                break;
            }
        }
    }
    return mapping;
}

void IAPRestoreService::RestoreIAP() {
    // The configs in use now: a balance update since the scene started may have changed them.
    mapping_ = NonConsumableProducts();
    if (mapping_.empty()) {
        platform::log::Logger::Log("Non Consumable Products not found!");
        return;
    }
    // Checked after the mapping, so with nothing to restore the player gets no popup, even when
    // already restored.
    if (IsRestored()) {
        ShowInfo(AlreadyRestoredText);
        return;
    }
    if (!services_.RestoreFromStore) {
        RestoreLog().Warning("No store to restore from; nothing is restored");
        return;
    }
    // The callback holds this, so the service must still exist when the store answers.
    services_.RestoreFromStore(
        mapping_, [this](bool found, const PurchaseInfo& info) { OnRestored(found, info).Forget(); });
}

// Takes info by value because the coroutine can suspend at the payout, after the callback's
// reference has ended.
platform::task::Task<> IAPRestoreService::OnRestored(bool found, PurchaseInfo info) {
    analytics::AnalyticsEventInfo event("payout_restore");
    // Sent before the payout, so status says whether the store found a purchase, not whether it
    // was paid.
    event.Parameters.insert_or_assign("status", platform::json::Value(found));
    event.Parameters.insert_or_assign("productId", platform::json::Value(found ? info.Id : std::string()));
    event.Parameters.insert_or_assign(
        "offer_id", platform::json::Value(found ? info.Product.DefinitionId : std::string()));
    if (services_.Analytics != nullptr) {
        services_.Analytics->SendEvent(event);
    }
    if (!found) {
        ShowInfo(RestoreFailedText);
        co_return;
    }
    // Stays false when no Pay is set, which then counts as a failed restore.
    bool paid = false;
    if (services_.Pay) {
        paid = co_await services_.Pay(info);
    }
    if (!paid) {
        // Nothing was given back, so a later press may try again.
        RestoreLog().Log("The restored purchase of {} paid nothing; purchases are not marked restored",
                         info.Id);
        ShowInfo(RestoreFailedText);
        co_return;
    }
    if (services_.Record != nullptr) {
        // Set before the save is requested and before subscribers are told, so both come after the
        // flag has changed.
        services_.Record->ReadWrite().IsPurchasesRestored = true;
    }
    if (services_.ForceSaveGlobal) {
        services_.ForceSaveGlobal();
    }
    restored_.OnNext(platform::reactive::Unit{});
}

void IAPRestoreService::ShowInfo(const char* text) const {
    if (services_.ShowInfo) {
        services_.ShowInfo(text, RestoreHeader);
    }
}

}  // namespace tobrins::shop
