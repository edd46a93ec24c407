/*
 * Takes a promotion that sells several contents through activation, purchase, repeat pause and
 * expiry, on a clock that the tests set by hand. The harness feeds the controller through subjects
 * and callbacks and notes purchases, payouts and announcements in plain vectors for comparison.
 * Offers are added first, because starting applies the rows and builds the controller; triggers
 * and second ticks then drive it. The record belongs to the harness and outlives the controller,
 * so starting a second time works as an application restart.
 */
#include "promotions/PromotionMultiContentController.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::log::LogLevel;
using platform::reactive::Unit;

constexpr std::int64_t MultiT0 = 1'700'000'000;

// A multi-content controller over an in-memory record on a fixed clock; popups are open while
// `popups_` holds an unfinished source.
class MultiHarness {
public:
    MultiHarness() {
        // The source reads now_ at each call, so assigning now_ moves the game clock at once. It
        // captures this, which is also why the harness must not be copied.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    MultiHarness(const MultiHarness&) = delete;
    MultiHarness& operator=(const MultiHarness&) = delete;
    virtual ~MultiHarness() {
        // The controller goes while the clock still works. The global source is cleared next, or
        // it would keep a pointer to a destroyed harness.
        controller_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // An offer of the contents, each with one gem line whose amount is the running evaluation count.
    PromotionParametersConfig& AddOffer(const std::string& id, const std::vector<std::string>& contents,
                                        PriceType price = PriceType::Real) {
        auto& row = rows_[id];
        row.Id = id;
        row.Type = PromotionType::MultiPromotion;
        row.Trigger = PromotionTriggerType::Level;
        row.TimerDuration = 3600;
        row.AfterHowManySecondsToRepeat = 86400;
        configs_.PromotionsMultyContent.insert_or_assign(id, contents);
        for (const std::string& contentId : contents) {
            PromotionContentConfigList content;
            content.ContentId = contentId;
            content.PriceType = price;
            // The offer id follows from the content id, so buying pack_b has to show up as
            // store.pack_b.
            content.OfferId = "store." + contentId;
            config::ContentConfig line;
            line.RewardType = config::UniversalRewardType::Gem;
            line.Amount = "amount";
            content.Content.push_back(line);
            configs_.PromotionContent.insert_or_assign(contentId, content);
        }
        return row;
    }

    void Start() {
        configs_.SetAllPromotionsParameters(rows_);
        configs_.DistributePromotionsParameters();
        PromotionMultiContentController::Sources sources;
        sources.SecondPassed = seconds_.AsObservable();
        sources.PromotionTriggers = triggers_.AsObservable();
        sources.RegistrationAndLevelTriggers = registration_.AsObservable();
        // Asked at call time: with popups_ empty the wait is over at once, otherwise it lasts
        // until the test completes the source. A test therefore fills popups_ before it triggers.
        sources.AwaitAllPopupsClose = [this] {
            return popups_ ? popups_->Task() : platform::task::Task<>::FromResult();
        };
        sources.StartPurchase = [this](const std::string& promotion, const std::string& content,
                                       const std::string& offer) {
            purchases_.push_back(promotion + "/" + content + "/" + offer);
        };
        // The amount text is ignored and the running count returned, so an amount tells when it
        // was evaluated: three contents get 1, 2 and 3, and a later evaluation would show as 4.
        sources.EvaluateAmount = [this](const std::string&) {
            return platform::numeric::BigInteger(++evaluations_);
        };
        sources.GiveRewards = [this](std::vector<PromotionContentData> items) {
            for (const auto& item : items) {
                paid_.push_back(item.RewardAmount.ToString());
            }
            return platform::task::Task<>::FromResult();
        };
        controller_ = std::make_unique<PromotionMultiContentController>(
            [](const std::vector<std::string>&) { return false; }, configs_, data_, sources);
        controller_->Initialize();
        subscriptions_.Add(controller_->PromotionActivated().Subscribe(
            [this](const auto& ids) { events_.push_back("activated " + ids.first); }));
        subscriptions_.Add(controller_->PromotionClosed().Subscribe(
            [this](const std::string& id) { events_.push_back("closed " + id); }));
    }

    // Sends the same trigger type that AddOffer puts in the row, so the offer fits.
    void Trigger() { triggers_.OnNext(test_support::Pair(PromotionTriggerType::Level)); }
    const MultiContentPromotionData::ReadOnly& Record() const { return data_.ReadOnly(); }

    std::int64_t now_ = MultiT0;
    PromotionModeConfigs configs_;
    PromotionsParametersConfig rows_;
    userdata::DetachedUserDataProxy<MultiContentPromotionData> data_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<RegistrationTriggerPair> registration_;
    std::optional<platform::task::TaskCompletionSource<>> popups_;
    std::vector<std::string> purchases_;
    std::vector<std::string> paid_;
    std::vector<std::string> events_;
    // Runs on across activations and restarts within a test; it is never set back.
    std::int32_t evaluations_ = 0;
    platform::reactive::CompositeDisposable subscriptions_;
    std::unique_ptr<PromotionMultiContentController> controller_;
};

// GoogleTest builds a new fixture for every test, so clock, record and counters start afresh each
// time.
class PromotionMultiContentControllerTest : public ::testing::Test, protected MultiHarness {};

TEST_F(PromotionMultiContentControllerTest, ActivatesWithFixedAmountsAndAnnouncesOnceNoPopupIsOpen) {
    AddOffer("multi", {"pack_a", "missing", "pack_b"});
    // The offer still lists this id but its content is gone. The controller skips it, which leaves
    // two contents and puts pack_b at index 1.
    configs_.PromotionContent.erase("missing");
    popups_.emplace();
    Start();
    Trigger();
    // The record is active while the popups are still open; only the announcement waits for them.
    ASSERT_TRUE(controller_->IsPromotionActive());
    // A second trigger while the popups are open changes nothing.
    Trigger();
    EXPECT_TRUE(events_.empty());
    // The waiting announcement runs inside this call, as the next line already expects it. A
    // single entry also shows that the second trigger queued nothing.
    popups_->TrySetResult();
    EXPECT_EQ(events_, (std::vector<std::string>{"activated multi"}));

    const auto& contents = Record().CurrentContentData();
    ASSERT_EQ(contents.size(), 2U);
    EXPECT_EQ(contents[0].ContentId, "pack_a");
    EXPECT_EQ(contents[1].ContentId, "pack_b");
    EXPECT_EQ(contents[0].Items[0].RewardAmount.ToString(), "1");
    EXPECT_EQ(Record().EndTimestamp(), MultiT0 + 3600);
    EXPECT_EQ(Record().TitleKey(), "promo_title_multi");
}

TEST_F(PromotionMultiContentControllerTest, BuyingEveryContentEndsItAndTheRepeatPauseHoldsToTheSecond) {
    AddOffer("multi", {"pack_a", "pack_b", "pack_c"});
    Start();
    Trigger();
    // This only starts a purchase. A content counts as bought through DeliverPurchase, which below
    // also accepts pack_a without an earlier TryBuy.
    controller_->TryBuy("pack_b");
    EXPECT_EQ(purchases_, (std::vector<std::string>{"multi/pack_b/store.pack_b"}));

    EXPECT_TRUE(controller_->DeliverPurchase("multi", "pack_a"));
    EXPECT_TRUE(controller_->DeliverPurchase("multi", "pack_b"));
    EXPECT_TRUE(controller_->IsPromotionActive());
    // These are the amounts fixed at activation. Evaluating again at payout would have given 4 and
    // 5.
    EXPECT_EQ(paid_, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(controller_->DeliverPurchase("multi", "pack_c"));
    EXPECT_FALSE(controller_->IsPromotionActive());
    EXPECT_EQ(events_.back(), "closed multi");
    // The clock has not moved since the start, so the offer began and ended in this same second
    // and the pause of 86400 seconds counts from it.
    EXPECT_EQ(Record().History().at("multi"), (std::vector<std::int64_t>{MultiT0}));

    // One second short of the pause; the trigger at exactly 86400 is accepted.
    now_ = MultiT0 + 86399;
    Trigger();
    EXPECT_FALSE(controller_->IsPromotionActive());
    now_ = MultiT0 + 86400;
    Trigger();
    ASSERT_TRUE(controller_->IsPromotionActive());
    // Fresh amounts and a new end.
    EXPECT_EQ(Record().CurrentContentData()[0].Items[0].RewardAmount.ToString(), "4");
    EXPECT_FALSE(Record().CurrentContentData()[0].IsPurchased);
    EXPECT_EQ(Record().EndTimestamp(), MultiT0 + 86400 + 3600);
}

TEST_F(PromotionMultiContentControllerTest, APurchaseIsPaidOnlyForAContentOnSaleOfTheRunningOffer) {
    AddOffer("multi", {"pack_a", "pack_b"});
    Start();
    Trigger();
    // Capturing starts after activation, so the count at the end covers the deliveries only.
    platform::log::ScopedLogCapture logs;
    struct Case {
        const char* name;
        const char* promotion;
        const char* content;
    };
    const Case refused[] = {
        {"another promotion", "other", "pack_a"},
        {"an unknown content", "multi", "pack_z"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(controller_->DeliverPurchase(c.promotion, c.content));
    }
    EXPECT_TRUE(controller_->DeliverPurchase("multi", "pack_a"));
    EXPECT_FALSE(controller_->DeliverPurchase("multi", "pack_a")) << "bought already";
    EXPECT_EQ(paid_.size(), 1U);
    // Two refused cases and the repeated pack_a give one error each; the paid delivery logs none.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3U);
}

TEST_F(PromotionMultiContentControllerTest, TimeRunningOutEndsItWithTheContentsKeptUnbought) {
    AddOffer("multi", {"pack_a", "pack_b"});
    Start();
    Trigger();
    // Exactly the end timestamp, not a second later: the offer is over by the tick at this time.
    now_ = MultiT0 + 3600;
    // A restart meanwhile: the end check resumes at initialisation.
    controller_.reset();
    // Rows and record are still there, so the new controller takes over the running offer. The old
    // one is gone already and cannot answer the tick as well.
    Start();
    seconds_.OnNext(Unit{});
    EXPECT_FALSE(controller_->IsPromotionActive());
    ASSERT_EQ(Record().CurrentContentData().size(), 2U);
    EXPECT_FALSE(Record().CurrentContentData()[0].IsPurchased);
    // The contents stay in the record after the end, but being listed there unbought is not
    // enough: the offer must be running.
    EXPECT_FALSE(controller_->DeliverPurchase("multi", "pack_a"));
}

TEST_F(PromotionMultiContentControllerTest, AGemsContentCannotBeBoughtHere) {
    AddOffer("multi", {"pack_a"}, PriceType::Gems);
    Start();
    platform::log::ScopedLogCapture logs;
    // Nothing has been triggered yet, so this attempt fails for lack of contents. The one after
    // the trigger finds the content and fails on its price type instead.
    controller_->TryBuy("pack_a");
    EXPECT_TRUE(logs.Contains("Trying to buy a promotion with no content data.", LogLevel::Error));
    Trigger();
    controller_->TryBuy("pack_a");
    EXPECT_TRUE(
        logs.Contains("PromotionMultiContentController> Trying to buy a promotion with no real price type.",
                      LogLevel::Error));
    EXPECT_TRUE(purchases_.empty());
}

}  // namespace
}  // namespace tobrins::promotions
