#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/Criteria.h"
#include "config/PaymentCriteria.h"
#include "userdata/SuccessTransactionDetails.h"

namespace tobrins::config {
class PiggyBankABConfigsContainer;
}  // namespace tobrins::config
namespace tobrins::userdata {
class GlobalRecords;
class IMagicLevelResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::promotions {

// The player's payment history and progress as values of the payment criteria, and whether a list
// of criteria holds for him. Read by the segmented offers, the shop's gem promotions and the piggy
// bank. No state of its own: every answer reads the global records at the moment of the call.
class CriteriaInfo {
public:
    // The global configs are read through a function because they are replaced on a reload; it
    // answers nullptr while none are loaded.
    using PiggyBankConfigs = std::function<const config::PiggyBankABConfigsContainer*()>;

    static constexpr std::int64_t SecondsPerDay = 86400;

    CriteriaInfo(userdata::GlobalRecords& globalData, PiggyBankConfigs piggyBankConfigs,
                 const userdata::IMagicLevelResourceProvider& magicLevel);
    CriteriaInfo(const CriteriaInfo&) = delete;
    CriteriaInfo& operator=(const CriteriaInfo&) = delete;

    // The value of one criterion; `count` is its number of days or of payments. An unknown
    // criterion is logged and gives 0.
    double GetValue(config::Criteria criteria, std::int32_t count) const;
    // True when every criterion's value lies in its range (an empty list always holds); the test
    // stops at the first that fails.
    bool AllCriteriaOk(const std::vector<config::PaymentCriteria>& criteria) const;

    // The successful purchases the criteria count: every one but the piggy banks' (of any group).
    std::vector<userdata::SuccessTransactionDetails> GetTransactionsDetails() const;

private:
    std::vector<userdata::SuccessTransactionDetails> RecentPayments(std::int32_t days) const;
    std::vector<userdata::SuccessTransactionDetails> LastPayments(std::int32_t count) const;

    userdata::GlobalRecords& globalData_;
    PiggyBankConfigs piggyBankConfigs_;
    const userdata::IMagicLevelResourceProvider& magicLevel_;
};

}  // namespace tobrins::promotions
