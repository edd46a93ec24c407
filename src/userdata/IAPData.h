#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/EventType.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/PurchaseCacheData.h"
#include "userdata/SavedRecord.h"
#include "userdata/SuccessTransactionDetails.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The ledger of in-app purchases ("iap.json" in the global directory): what was paid out, what
// failed, whether earlier purchases were restored, and the purchases still under way.
class IAPData final : public SavedRecord {
public:
    class ReadOnly;

    // Transaction id to product id.
    using TransactionMap = platform::json::OrderedMap<std::string, std::string>;
    using DetailsMap = platform::json::OrderedMap<std::string, SuccessTransactionDetails>;
    // Store definition id to the mode's event type to the purchase: one purchase per definition
    // and mode.
    using PurchaseCacheMap =
        platform::json::OrderedMap<std::string,
                                   platform::json::OrderedMap<common::EventType, PurchaseCacheData>>;

    TransactionMap SuccessTransactions;
    DetailsMap SuccessTransactionsDetails;
    TransactionMap FailedTransactions;
    bool IsPurchasesRestored = false;
    PurchaseCacheMap PurchaseCache;
    // Store receipts seen after a refresh, each with the game-clock Unix seconds it came at; at
    // most a few are kept. A file written before the list existed loads with it empty.
    platform::json::OrderedMap<std::string, std::int64_t> UpdatedReceipts;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::IapData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const IAPData& left, const IAPData& right) {
        return left.SuccessTransactions == right.SuccessTransactions &&
               left.SuccessTransactionsDetails == right.SuccessTransactionsDetails &&
               left.FailedTransactions == right.FailedTransactions &&
               left.IsPurchasesRestored == right.IsPurchasesRestored &&
               left.PurchaseCache == right.PurchaseCache && left.UpdatedReceipts == right.UpdatedReceipts;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IAPData>& type) {
        type.Name("IAPData")
            .Field("SuccessTransactions", &IAPData::SuccessTransactions)
            .Field("SuccessTransactionsDetails", &IAPData::SuccessTransactionsDetails)
            .Field("FailedTransactions", &IAPData::FailedTransactions)
            .Field("IsPurchasesRestored", &IAPData::IsPurchasesRestored)
            .Field("PurchaseCache", &IAPData::PurchaseCache)
            .Field("UpdatedReceipts", &IAPData::UpdatedReceipts);
    }
};

class IAPData::ReadOnly : public UserDataReadOnly<IAPData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const TransactionMap& SuccessTransactions() const { return Data().SuccessTransactions; }
    const TransactionMap& FailedTransactions() const { return Data().FailedTransactions; }
    const DetailsMap& SuccessTransactionsDetails() const { return Data().SuccessTransactionsDetails; }
    const PurchaseCacheMap& PurchaseCache() const { return Data().PurchaseCache; }
    bool IsPurchasesRestored() const { return Data().IsPurchasesRestored; }
    const platform::json::OrderedMap<std::string, std::int64_t>& UpdatedReceipts() const {
        return Data().UpdatedReceipts;
    }

    // Dollars over every paid-out transaction; failed ones never count.
    double TotalUsdSpent() const {
        double total = 0.0;
        for (const auto& [transactionId, details] : Data().SuccessTransactionsDetails) {
            total += details.Price;
        }
        return total;
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::IAPData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::IAPData>;
