/*
 * Checks the values computed for segmentation criteria and the test of such values against ranges
 * written as text. Payments go into the player's global record with times counted back from a
 * fixed clock; the criteria object then reads that record when asked. Piggy bank products are
 * recognised through a config supplied by a callback and are kept out of the payment figures.
 * Errors are checked through the captured log, which also shows whether a criterion was evaluated
 * at all.
 */
#include "promotions/CriteriaInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::promotions {
namespace {

using config::Criteria;
using config::PaymentCriteria;
using platform::log::LogLevel;

constexpr std::int64_t Day = CriteriaInfo::SecondsPerDay;

// The player's global records on a fixed clock; the piggy banks of groups A and B sell
// "piggy_a" and "piggy_b".
class CriteriaInfoTest : public userdata::test_support::SaverFixture {
protected:
    // A hundred days leave room for payments many days back without negative times.
    static constexpr std::int64_t Now = 100 * Day;

    CriteriaInfoTest() {
        // The time source is shared by the whole program, so the destructor has to take it out
        // again, or later tests would run on this clock.
        common::ServerTime::SetCurrentUtcSource([] { return Now; });
        for (const auto& [group, product] :
             {std::pair{config::AbTestGroup::A, "piggy_a"}, std::pair{config::AbTestGroup::B, "piggy_b"}}) {
            auto piggyBank = std::make_shared<config::PiggyBankConfig>();
            // Payments are matched to a piggy bank by this product id, the one id the fixture
            // fills in.
            piggyBank->AndroidId = product;
            piggyBanks_.insert_or_assign(group, piggyBank);
        }
    }
    ~CriteriaInfoTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // Details are kept by transaction id, so each payment gets a number of its own; a repeated id
    // would overwrite the earlier payment.
    void Pay(const std::string& product, double price, std::int64_t daysAgo) {
        const std::string tx = "tx" + std::to_string(++transactions_);
        global_.IAPData().ReadWrite().SuccessTransactionsDetails.insert_or_assign(
            tx, userdata::SuccessTransactionDetails{tx, product, price, Now - daysAgo * Day, "Main"});
    }

    // 0.99 two days ago, 4.99 ten days ago and 19.99 forty days ago, recorded out of time order.
    void PayThreeTimes() {
        Pay("gems_small", 4.99, 10);
        Pay("gems_big", 19.99, 40);
        Pay("gems_tiny", 0.99, 2);
    }

    // The banks and the global record are declared before criteria_, which is built on them.
    config::PiggyBankABConfigsContainer piggyBanks_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    CriteriaInfo criteria_{
        global_, [this]() -> const config::PiggyBankABConfigsContainer* { return &piggyBanks_; }, global_};
    int transactions_ = 0;
};

TEST_F(CriteriaInfoTest, PaymentValuesOverDaysAndOverTheLastPayments) {
    PayThreeTimes();
    struct Case {
        Criteria criteria;
        std::int32_t count;
        double expected;
    };
    // Within 30 days the payment of 19.99 drops out: 0.99 + 4.99 = 5.98, on average 2.99. Counting
    // by payments takes the latest by time and not by insertion, so the last one is 0.99. A count
    // above the number of payments uses those there are; a window or count that covers no payment
    // gives 0.
    const std::vector<Case> cases = {
        {Criteria::AverageReceiptByDays, 30, 2.99},
        {Criteria::MaxReceiptByDays, 30, 4.99},
        {Criteria::ReceiptSumByDays, 30, 5.98},
        {Criteria::PaymentsCountByDays, 30, 2},
        {Criteria::PaymentsCountByDays, 10, 2},  // exactly ten days ago still counts
        {Criteria::PaymentsCountByDays, 1, 0},
        {Criteria::MaxReceiptByDays, 1, 0},
        {Criteria::AverageReceiptByDays, 1, 0},
        {Criteria::AverageReceiptByPaymentsCount, 2, 2.99},
        {Criteria::MaxReceiptByPaymentsCount, 2, 4.99},
        {Criteria::MaxReceiptByPaymentsCount, 1, 0.99},
        {Criteria::AverageReceiptByPaymentsCount, 10, (0.99 + 4.99 + 19.99) / 3},
        {Criteria::MaxReceiptByPaymentsCount, 0, 0},
        {Criteria::AverageReceiptByPaymentsCount, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(criteria_.GetValue(c.criteria, c.count), c.expected, 1e-9)
            << config::EnumName::Of(c.criteria) << " over " << c.count;
    }
}

TEST_F(CriteriaInfoTest, PiggyBankPurchasesOfEveryGroupAreLeftOut) {
    Pay("gems_small", 4.99, 1);
    // Both piggy banks cost more than the gems, so one slipping through would show in the maximum
    // as well as in the sum and the count.
    Pay("piggy_a", 9.99, 1);
    Pay("piggy_b", 14.99, 1);
    EXPECT_EQ(criteria_.GetValue(Criteria::PaymentsCountByDays, 30), 1);
    EXPECT_NEAR(criteria_.GetValue(Criteria::MaxReceiptByPaymentsCount, 5), 4.99, 1e-9);
    EXPECT_NEAR(criteria_.GetValue(Criteria::ReceiptSumByDays, 30), 4.99, 1e-9);
    ASSERT_EQ(criteria_.GetTransactionsDetails().size(), 1U);
    EXPECT_EQ(criteria_.GetTransactionsDetails().front().ProductId, "gems_small");
}

TEST_F(CriteriaInfoTest, ProgressValues) {
    // Half a day is added to show that days since registration keep their fraction and are not
    // rounded to whole days.
    global_.FirstEnterData().ReadWrite().RegistrationDate = Now - 3 * Day - Day / 2;
    global_.HardResource().ReadWrite().SetValue(platform::numeric::BigInteger(250));
    global_.GlobalResources().ReadWrite().HiddenMagicPoints.SetValue(platform::numeric::BigInteger(42));
    global_.MagicLevelResource().SetValue(platform::numeric::BigInteger(7000));

    EXPECT_DOUBLE_EQ(criteria_.GetValue(Criteria::CountOfDaysSinceRegistration, 0), 3.5);
    EXPECT_DOUBLE_EQ(criteria_.GetValue(Criteria::PlayerGems, 0), 250);
    EXPECT_DOUBLE_EQ(criteria_.GetValue(Criteria::HiddenMagicPoints, 0), 42);
    EXPECT_DOUBLE_EQ(criteria_.GetValue(Criteria::MagicPoints, 0), 7000);
}

TEST_F(CriteriaInfoTest, UnknownCriteriaGiveZeroWithAnError) {
    EXPECT_EQ(criteria_.GetValue(Criteria::None, 30), 0);
    EXPECT_TRUE(log_.Contains("Can't get value for segmentation criteria 'None'.", LogLevel::Error));
    // Cleared so that the next check cannot be met by the message just logged.
    log_.Clear();
    // A value outside the named criteria is reported by its number.
    EXPECT_EQ(criteria_.GetValue(static_cast<Criteria>(77), 30), 0);
    EXPECT_TRUE(log_.Contains("Can't get value for segmentation criteria '77'.", LogLevel::Error));
    // So a range holding 0 still holds.
    EXPECT_TRUE(criteria_.AllCriteriaOk({PaymentCriteria{static_cast<Criteria>(77), 1, "[0-0]"}}));
}

TEST_F(CriteriaInfoTest, CriteriaListsHoldWhenEveryValueIsInItsRange) {
    Pay("gems_small", 4.999, 3);
    struct Case {
        std::vector<PaymentCriteria> criteria;
        bool expected;
    };
    // A square bracket includes its bound, a round one leaves it out, and a plus has no upper
    // bound. So 5.00 is in "[5-10]" but not in "(5-10]". The payment three days old is missed by a
    // two-day window, whose count is then 0. A list fails as soon as one range does: one payment
    // satisfies "[1+" but its sum misses "[10+".
    const std::vector<Case> cases = {
        {{}, true},
        // 4.999 is tested as 5.00.
        {{PaymentCriteria{Criteria::MaxReceiptByDays, 30, "[5-10]"}}, true},
        {{PaymentCriteria{Criteria::MaxReceiptByDays, 30, "(5-10]"}}, false},
        {{PaymentCriteria{Criteria::PaymentsCountByDays, 30, "[0-0]"}}, false},
        {{PaymentCriteria{Criteria::PaymentsCountByDays, 2, "[0-0]"}}, true},
        {{PaymentCriteria{Criteria::PaymentsCountByDays, 30, "[1+"},
          PaymentCriteria{Criteria::ReceiptSumByDays, 30, "[10+"}},
         false},
        {{PaymentCriteria{Criteria::PaymentsCountByDays, 30, "[1+"},
          PaymentCriteria{Criteria::ReceiptSumByDays, 30, "[1-10)"}},
         true},
        // An unusable range holds nothing.
        {{PaymentCriteria{Criteria::PaymentsCountByDays, 30, "1"}}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(criteria_.AllCriteriaOk(cases[i].criteria), cases[i].expected) << "case " << i;
    }
}

TEST_F(CriteriaInfoTest, TheTestStopsAtTheFirstFailingCriterion) {
    // The unknown criterion after a failing one is never evaluated, so it logs nothing.
    EXPECT_FALSE(criteria_.AllCriteriaOk({PaymentCriteria{Criteria::PaymentsCountByDays, 30, "[1+"},
                                          PaymentCriteria{Criteria::None, 0, "[0-0]"}}));
    // Looks for the part of the message that comes before the criterion's name, so an error about
    // any criterion would be found.
    EXPECT_FALSE(log_.Contains("Can't get value for segmentation criteria", LogLevel::Error));
}

TEST_F(CriteriaInfoTest, ACriterionsRangeFollowsItsText) {
    // No payment is recorded, so the count is 0, outside "[1+" and inside "[0-0]".
    PaymentCriteria criterion{Criteria::PaymentsCountByDays, 30, "[1+"};
    EXPECT_FALSE(criteria_.AllCriteriaOk({criterion}));
    // Changing the text in place has to change the range tested; a range kept from the earlier
    // text would still fail here.
    criterion.RangeString = "[0-0]";
    EXPECT_TRUE(criteria_.AllCriteriaOk({criterion}));
    EXPECT_EQ(criterion, (PaymentCriteria{Criteria::PaymentsCountByDays, 30, "[0-0]"}));
}

}  // namespace
}  // namespace tobrins::promotions
