#include "promotions/UserPaymentCriteriaCalculateService.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::promotions {
namespace {

using platform::reactive::Unit;
constexpr std::int64_t Day = UserPaymentCriteriaCalculateService::SecondsPerDay;

// A player registered three days ago, in a mode whose "daysAfterPayment" is 7.
class UserPaymentCriteriaCalculateServiceTest : public userdata::test_support::SaverFixture {
protected:
    static constexpr std::int64_t Start = 1000 * Day;

    UserPaymentCriteriaCalculateServiceTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        global_.FirstEnterData().ReadWrite().RegistrationDate = Start - 3 * Day;
    }
    ~UserPaymentCriteriaCalculateServiceTest() override {
        service_.Dispose();
        common::ServerTime::SetCurrentUtcSource({});
    }

    std::int32_t Flag() { return global_.Statistics().ReadOnly().IsNonpayingUser; }
    bool Older() { return global_.Statistics().ReadOnly().AlreadyRegisteredMoreThanTargetDay; }

    void Pay(const std::string& product, std::int64_t when) {
        const std::string tx = "tx_" + product;
        global_.IAPData().ReadWrite().SuccessTransactionsDetails.insert_or_assign(
            tx, userdata::SuccessTransactionDetails{tx, product, 4.99, when, "Main"});
    }

    void PassMinute() {
        for (int second = 0; second < 60; ++second) {
            seconds_.OnNext(Unit{});
        }
    }

    std::int64_t now_ = Start;
    std::int64_t daysAfterPayment_ = 7;
    platform::reactive::Subject<Unit> purchases_;
    platform::reactive::Subject<std::int32_t> levelStarts_;
    platform::reactive::Subject<Unit> seconds_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    UserPaymentCriteriaCalculateService service_{
        global_,
        [this] { return daysAfterPayment_; },
        {purchases_.AsObservable(), levelStarts_.AsObservable(), seconds_.AsObservable()}};
};

TEST_F(UserPaymentCriteriaCalculateServiceTest, TheFlagFollowsPaymentsAndTheAgeOfTheRegistration) {
    service_.Initialize();
    EXPECT_EQ(Flag(), 1);
    EXPECT_FALSE(Older());
    EXPECT_TRUE(log_.Contains("IsNonpayingUser[FLAG FOR MYSTERY BARREL] SET TO: 1"));

    // A payment while the player is young counts at once through the purchase signal...
    Pay("gems_small", now_);
    purchases_.OnNext(Unit{});
    EXPECT_EQ(Flag(), 0);

    // ...and ages out only when something recomputes: not a level start while he is young.
    now_ += 6 * Day;  // 9 days registered, the payment 6 days old
    global_.IAPData().SetReadWrite(userdata::IAPData{});
    levelStarts_.OnNext(1);
    EXPECT_EQ(Flag(), 0);

    // The minute check notices he is older than 7 days now and recomputes once.
    PassMinute();
    EXPECT_EQ(Flag(), 1);
    EXPECT_TRUE(Older());

    // From then on every level start recomputes.
    Pay("piggy_bank", now_ - Day);  // a piggy-bank purchase makes him paying too
    levelStarts_.OnNext(2);
    EXPECT_EQ(Flag(), 0);
    now_ += 2 * Day;  // the purchase is 3 days old: still within 7
    levelStarts_.OnNext(3);
    EXPECT_EQ(Flag(), 0);
    now_ += 5 * Day;  // 8 days old
    levelStarts_.OnNext(4);
    EXPECT_EQ(Flag(), 1);
}

TEST_F(UserPaymentCriteriaCalculateServiceTest, APlayerWithoutAdsIsNeverNonPaying) {
    global_.NoAdsData().ReadWrite().TemporaryAdsDisableEndTime = Start + 30 * Day;
    service_.Initialize();
    EXPECT_EQ(Flag(), 0);
}

TEST_F(UserPaymentCriteriaCalculateServiceTest, TheMinuteCheckWaitsForTheAgeAndNothingRunsAfterDispose) {
    service_.Initialize();
    log_.Clear();
    PassMinute();  // still 3 days registered: nothing to do
    EXPECT_FALSE(log_.Contains("IsNonpayingUser[FLAG FOR MYSTERY BARREL]"));

    service_.Dispose();
    now_ += 10 * Day;
    PassMinute();
    purchases_.OnNext(Unit{});
    EXPECT_FALSE(log_.Contains("IsNonpayingUser[FLAG FOR MYSTERY BARREL]"));
    EXPECT_FALSE(Older());
}

}  // namespace
}  // namespace tobrins::promotions
