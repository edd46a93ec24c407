/*
 * Turns the purchase record and the player's progress into numbers that payment criteria compare
 * with their ranges. AllCriteriaOk asks GetValue for each criterion; the receipt criteria first
 * narrow the purchases by age or by number, then sum, average or take the maximum. Both ways of
 * narrowing start from GetTransactionsDetails, so piggy bank purchases are left out of them alike.
 * Nothing is cached, so each receipt value walks the purchases again.
 */
#include "promotions/CriteriaInfo.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <utility>

#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "platform/log/Logger.h"
#include "userdata/GlobalRecords.h"
#include "userdata/IMagicLevelResourceProvider.h"

namespace tobrins::promotions {

namespace {

using PaymentList = std::vector<userdata::SuccessTransactionDetails>;

double ReceiptSum(const PaymentList& payments) {
    // The start value must be the double 0.0: accumulate keeps its type for the running sum, and
    // an int 0 would cut off the cents at each step.
    return std::accumulate(
        payments.begin(), payments.end(), 0.0,
        [](double sum, const userdata::SuccessTransactionDetails& payment) { return sum + payment.Price; });
}

// No payments give 0 instead of a division by zero, so a range that contains 0 also accepts a
// player without purchases.
double ReceiptAverage(const PaymentList& payments) {
    return payments.empty() ? 0.0 : ReceiptSum(payments) / static_cast<double>(payments.size());
}

double ReceiptMax(const PaymentList& payments) {
    double max = 0.0;
    for (const userdata::SuccessTransactionDetails& payment : payments) {
        max = std::max(max, payment.Price);
    }
    return payments.empty() ? 0.0 : max;
}

}  // namespace

CriteriaInfo::CriteriaInfo(userdata::GlobalRecords& globalData, PiggyBankConfigs piggyBankConfigs,
                           const userdata::IMagicLevelResourceProvider& magicLevel)
    : globalData_(globalData), piggyBankConfigs_(std::move(piggyBankConfigs)), magicLevel_(magicLevel) {}

PaymentList CriteriaInfo::GetTransactionsDetails() const {
    std::set<std::string> piggyBankProducts;
    // An unset function or a null answer leaves the set empty, and then piggy bank purchases count
    // like the others.
    if (const config::PiggyBankABConfigsContainer* configs =
            piggyBankConfigs_ ? piggyBankConfigs_() : nullptr) {
        for (const auto& [group, config] : *configs) {
            // Empty ids stay out of the set; otherwise a purchase saved without a product id would
            // be dropped as a piggy bank.
            if (config != nullptr && !config->AndroidId.empty()) {
                piggyBankProducts.insert(config->AndroidId);
            }
        }
    }
    PaymentList payments;
    for (const auto& [transaction, details] : globalData_.IAPData().ReadOnly().SuccessTransactionsDetails()) {
        if (!piggyBankProducts.contains(details.ProductId)) {
            payments.push_back(details);
        }
    }
    return payments;
}

// A sliding window back from the current second, not calendar days: 7 days reach back 604800
// seconds, and a payment exactly that old still counts.
PaymentList CriteriaInfo::RecentPayments(std::int32_t days) const {
    const std::int64_t since =
        common::ServerTime::CurrentUtc() - static_cast<std::int64_t>(days) * SecondsPerDay;
    PaymentList recent;
    for (userdata::SuccessTransactionDetails& payment : GetTransactionsDetails()) {
        if (payment.Timestamp >= since) {
            recent.push_back(std::move(payment));
        }
    }
    return recent;
}

PaymentList CriteriaInfo::LastPayments(std::int32_t count) const {
    PaymentList payments = GetTransactionsDetails();
    // Must come before the casts below: a negative count would turn into a huge size and keep
    // every payment.
    if (count <= 0) {
        return {};
    }
    // Newest first, so the cut below keeps the latest: times 10, 30, 20 with count 2 leave 30 and
    // 20. Equal times keep the order of the record.
    std::stable_sort(
        payments.begin(), payments.end(),
        [](const userdata::SuccessTransactionDetails& left,
           const userdata::SuccessTransactionDetails& right) { return left.Timestamp > right.Timestamp; });
    // Without this test resize would pad a short list with default payments and falsify the
    // average.
    if (payments.size() > static_cast<std::size_t>(count)) {
        payments.resize(static_cast<std::size_t>(count));
    }
    return payments;
}

// Only the receipt and payment criteria use count; the others ignore it.
double CriteriaInfo::GetValue(config::Criteria criteria, std::int32_t count) const {
    using config::Criteria;
    switch (criteria) {
        case Criteria::AverageReceiptByDays:
            return ReceiptAverage(RecentPayments(count));
        case Criteria::MaxReceiptByDays:
            return ReceiptMax(RecentPayments(count));
        case Criteria::ReceiptSumByDays:
            return ReceiptSum(RecentPayments(count));
        case Criteria::PaymentsCountByDays:
            return static_cast<double>(RecentPayments(count).size());
        case Criteria::AverageReceiptByPaymentsCount:
            return ReceiptAverage(LastPayments(count));
        case Criteria::MaxReceiptByPaymentsCount:
            return ReceiptMax(LastPayments(count));
        case Criteria::MagicPoints:
            return magicLevel_.MagicLevelReadOnly().AsMagicPoints().Value().ToDouble();
        case Criteria::PlayerGems:
            return globalData_.HardResource().ReadOnly().Data().Value().ToDouble();
        case Criteria::HiddenMagicPoints:
            return globalData_.GlobalResources().ReadOnly().HiddenMagicPoints.Value().ToDouble();
        // Fractional days, since both sides are converted before dividing: 129600 seconds after
        // registration give 1.5.
        case Criteria::CountOfDaysSinceRegistration: {
            const std::int64_t registration = globalData_.FirstEnterData().ReadOnly().RegistrationDate();
            return static_cast<double>(common::ServerTime::CurrentUtc() - registration) /
                   static_cast<double>(SecondsPerDay);
        }
        // None leaves the switch to be logged, as does a number outside the enum.
        case Criteria::None:
            break;
    }
    platform::log::Logger::Error("Can't get value for segmentation criteria '{}'.",
                                 config::EnumName::Of(criteria));
    return 0.0;
}

bool CriteriaInfo::AllCriteriaOk(const std::vector<config::PaymentCriteria>& criteria) const {
    return std::all_of(criteria.begin(), criteria.end(), [this](const config::PaymentCriteria& criterion) {
        return criterion.GetRange().InRange(GetValue(criterion.Type, criterion.Count));
    });
}

}  // namespace tobrins::promotions
