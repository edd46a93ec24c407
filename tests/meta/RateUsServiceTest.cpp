/*
 * Checks when the rate-us popup is shown and what each answer leads to: a like starts the store's
 * review, a dislike opens a feedback request, a close does nothing more. The service gets its
 * surroundings as callbacks and pointers, which Make fills with the fixture's fields, in-memory
 * records and a fake store. Control enters through Portal or the crown rewards stream, the
 * player's answer is pushed through a subject, and the published actions, counters and records are
 * then compared. The popup fake does not suspend, so its effects are there when the call returns;
 * the feedback request waits until the test lets it open.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/RateUsConfig.h"
#include "meta/rateus/IRateUs.h"
#include "meta/rateus/RateUsAction.h"
#include "meta/rateus/RateUsService.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::rateus {
namespace {

using platform::reactive::Observable;
using platform::reactive::Subject;
using platform::reactive::Unit;
using Trigger = common::PromotionTriggerType;

// The mode's persistent record in memory, counting the saves asked of it.
class RateUsTestPersistent final : public userdata::IUserDataProxy<userdata::PersistentData> {
public:
    // Changing the record through this reference does not count as a save, so a test can tell a
    // change that was saved from one that was not.
    userdata::PersistentData& ReadWrite() override { return record; }
    // Assigns into the existing object, so the reference and the read-only view go on showing the
    // current data.
    void SetReadWrite(userdata::PersistentData value) override { record = std::move(value); }
    const userdata::PersistentData::ReadOnly& ReadOnly() const override { return view; }
    // Both ways of saving share one counter: the tests care that a save was asked for and how
    // often, not which kind it was.
    void RequestSave() override { ++saves; }
    void ForceSave() override { ++saves; }
    void ForceIsDirty() override {}

    // The reference and the view below are built from this pointer, so it must be declared before
    // them. Pointing it at another object later would leave the reference on the old one.
    std::shared_ptr<userdata::PersistentData> data = std::make_shared<userdata::PersistentData>();
    userdata::PersistentData& record = *data;
    userdata::PersistentData::ReadOnly view{data};
    int saves = 0;
};

// The global statistics record in memory, counting the saves asked of it.
class RateUsTestStatistics final : public userdata::IStatisticsDataProvider,
                                   public userdata::IUserDataProxy<userdata::StatisticsData> {
public:
    // One object is both the provider and the record it provides, so a test has a single place to
    // set the count and read the saves.
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return *this; }
    userdata::StatisticsData& ReadWrite() override { return record; }
    void SetReadWrite(userdata::StatisticsData value) override { record = std::move(value); }
    const userdata::StatisticsData& ReadOnly() const override { return record; }
    void RequestSave() override { ++saves; }
    void ForceSave() override { ++saves; }
    void ForceIsDirty() override {}

    userdata::StatisticsData record;
    int saves = 0;
};

// The store's side as the test sets it: whether a review handle has arrived, and whether a review
// started with it, or the store page opened without one, runs to its end.
class FakeRateUs final : public IRateUs {
public:
    // Counted because a player who has already rated must leave this at 0.
    void Initialize() override { ++initializations; }
    void ShowRateUs() override {
        ++reviewsAsked;
        // Chooses the flag that fits the way taken: the review's with a handle, the store page's
        // without one. With no handle and a page that does not open, the attempt is still counted
        // but nothing completes.
        const bool runs = handleArrived ? reviewRuns : storePageOpens;
        if (!handleArrived) {
            ++storePagesOpened;
        }
        // Completion is reported from inside this call, so a listener has to be subscribed before
        // the review is asked for.
        if (runs) {
            complete.OnNext(Unit{});
        }
    }
    Observable<Unit> Complete() const override { return complete.AsObservable(); }

    bool handleArrived = true;
    bool reviewRuns = true;
    bool storePageOpens = true;
    int initializations = 0;
    int reviewsAsked = 0;
    int storePagesOpened = 0;
    Subject<Unit> complete;
};

// Holds everything the service is given, so one test can build several services over the same
// records and streams. The store is the exception: the service owns it, and each Make creates a
// new one.
class RateUsServiceTest : public ::testing::Test {
protected:
    RateUsServiceTest() {
        // Keyed by the name of the platform the tests run on, so the service finds its entry on
        // whichever one that is. It allows 3 showings and asks at levels 4 and 9.
        config_[std::string(config::RateUsConfig::CurrentPlatformName())] =
            config::RateUsPlatformConfig{3, {4, 9}};
        // A configured level, so the portal asks unless a test changes something.
        persistent_.record.Level = 4;
    }

    // The popup opens at once (unless told it cannot) and answers through answers_.
    std::unique_ptr<RateUsService> Make() {
        auto store = std::make_unique<FakeRateUs>();
        // The pointer is taken before ownership moves to the service. It is valid as long as that
        // service lives, and the next Make replaces it.
        store_ = store.get();
        RateUsService::Services services;
        // Finishes without suspending, which is why the portal's trigger can be expected to be
        // complete on return. The attempt is counted before the refusal, so a popup that cannot
        // open still shows up in the counter.
        services.OpenPopup = [this]() -> platform::task::Task<std::optional<Observable<RateUsAction>>> {
            ++popupsOpened_;
            if (!popupOpens_) {
                co_return std::nullopt;
            }
            co_return answers_.AsObservable();
        };
        services.Statistics = &statistics_;
        services.Persistent = &persistent_;
        services.Store = std::move(store);
        // This callback and those after it read the fixture's fields when called, so they see the
        // values of that moment and not those at construction.
        services.Config = [this] { return &config_; };
        services.Promotions = [this] { return promotions_; };
        services.IsMainMode = [this] { return mainMode_; };
        services.CrownRewardsGiven = [this] { return crownRewards_.AsObservable(); };
        // Counted before the wait, so a test can see that the request was asked for while it is
        // not open yet. The clicks are handed over only after the source has been resolved.
        services.OpenFeedbackRequest = [this]() -> platform::task::Task<std::optional<Observable<Unit>>> {
            ++feedbackRequests_;
            co_await requestOpen_.Task();
            co_return feedbackClicks_.AsObservable();
        };
        services.IsHelpDeskEnabled = [this] { return helpDesk_; };
        services.ShowHelpDeskConversation = [this] { ++conversations_; };
        services.OpenFeedbackForm = [this] { ++forms_; };
        auto service = std::make_unique<RateUsService>(std::move(services));
        // Subscribed before the service is initialized or triggered, so the first published action
        // is not missed.
        service->RateUsActionStream().Subscribe(
            [this](RateUsAction action) { published_.push_back(action); });
        return service;
    }

    // The portal's trigger, run to its end.
    void Portal(RateUsService& service) {
        auto run = service.OnPortalActivated();
        // A failed assertion leaves this helper and not the calling test; it keeps GetResult from
        // being asked of a task that is still running.
        ASSERT_TRUE(run.IsCompleted());
        run.GetResult();
    }

    config::RateUsConfig config_;
    std::vector<RateUsService::PromotionStart> promotions_;
    RateUsTestStatistics statistics_;
    RateUsTestPersistent persistent_;
    FakeRateUs* store_ = nullptr;
    bool popupOpens_ = true;
    bool mainMode_ = true;
    bool helpDesk_ = false;
    int popupsOpened_ = 0;
    int feedbackRequests_ = 0;
    int conversations_ = 0;
    int forms_ = 0;
    Subject<RateUsAction> answers_;
    Subject<Unit> crownRewards_;
    Subject<Unit> feedbackClicks_;
    // Keeps a feedback request waiting until the test resolves it.
    platform::task::TaskCompletionSource<void> requestOpen_;
    std::vector<RateUsAction> published_;
};

TEST_F(RateUsServiceTest, ThePortalAtAConfiguredLevelShowsThePopupUntilTheCapIsReached) {
    // One showing is left under the cap of 3, so the next one is also the last.
    statistics_.record.RateUsShowCount = 2;
    auto service = Make();
    service->Initialize();
    Portal(*service);
    EXPECT_EQ(popupsOpened_, 1);
    EXPECT_EQ(statistics_.record.RateUsShowCount, 3);
    EXPECT_EQ(statistics_.saves, 1);
    EXPECT_EQ(published_, std::vector<RateUsAction>{RateUsAction::Show});

    answers_.OnNext(RateUsAction::Closed);
    EXPECT_EQ(published_, (std::vector<RateUsAction>{RateUsAction::Show, RateUsAction::Closed}));
    EXPECT_FALSE(service->CanShowRateUs()) << "the third showing was the last";
    // The level is still a configured one and the rewards ask at any level, so the cap alone holds
    // both back and the counter stays at 1.
    Portal(*service);
    crownRewards_.OnNext(Unit{});
    EXPECT_EQ(popupsOpened_, 1);
    EXPECT_EQ(store_->reviewsAsked, 0) << "a close asks for no review";
}

// What the portal's trigger does by the mode, the saved level and the promotions of the mode.
struct PortalCase {
    const char* name;
    bool mainMode;
    std::int32_t level;
    std::vector<RateUsService::PromotionStart> promotions;
    bool shows;
};

TEST_F(RateUsServiceTest, ThePortalAsksOnlyInTheMainGameAtAConfiguredLevelThatNoPromotionStartsWith) {
    // A promotion gets in the way when it is of the level or zone kind and starts at the saved
    // level plus one: 5 for level 4, 10 for level 9. In the last case the time promotion at 10
    // does not count, but the zone promotion beside it is enough.
    const std::vector<PortalCase> cases{
        {"configured level", true, 4, {}, true},
        {"second configured level", true, 9, {}, true},
        {"level not configured", true, 5, {}, false},
        {"live event", false, 4, {}, false},
        {"a level promotion starts with the next level", true, 4, {{Trigger::Level, 5}}, false},
        {"a zone promotion starts with the next level", true, 4, {{Trigger::Zone, 5}}, false},
        {"a level promotion of the level itself", true, 4, {{Trigger::Level, 4}}, true},
        {"a promotion of another kind at the next level",
         true,
         4,
         {{Trigger::FirstShaftAutomations, 5}},
         true},
        {"one of several promotions starts with it",
         true,
         9,
         {{Trigger::Time, 10}, {Trigger::Zone, 10}},
         false},
    };
    for (const PortalCase& test : cases) {
        SCOPED_TRACE(test.name);
        mainMode_ = test.mainMode;
        persistent_.record.Level = test.level;
        promotions_ = test.promotions;
        // Four of the cases show the popup, so without this reset the cap of 3 would silence the
        // last of them.
        statistics_.record.RateUsShowCount = 0;
        popupsOpened_ = 0;
        published_.clear();
        auto service = Make();
        service->Initialize();
        Portal(*service);
        EXPECT_EQ(popupsOpened_, test.shows ? 1 : 0);
        EXPECT_EQ(statistics_.record.RateUsShowCount, test.shows ? 1 : 0);
        EXPECT_EQ(published_.empty(), !test.shows);
    }
}

TEST_F(RateUsServiceTest, CrownRewardsAskInEveryModeWhileAllowed) {
    mainMode_ = false;
    persistent_.record.Level = 5;  // no configured level: the rewards ask all the same
    auto service = Make();
    service->Initialize();
    crownRewards_.OnNext(Unit{});
    EXPECT_EQ(popupsOpened_, 1);
    EXPECT_EQ(published_, std::vector<RateUsAction>{RateUsAction::Show});
    // With the first showing these make four requests, and the cap of 3 refuses the last.
    crownRewards_.OnNext(Unit{});
    crownRewards_.OnNext(Unit{});
    crownRewards_.OnNext(Unit{});
    EXPECT_EQ(popupsOpened_, 3) << "the cap holds for the rewards too";
}

TEST_F(RateUsServiceTest, AYesRunsTheReviewAndOnlyAReviewThatRanMarksThePlayerAsRated) {
    struct YesCase {
        const char* name;
        bool handleArrived;
        bool reviewRuns;
        bool storePageOpens;
        bool rated;
    };
    // The store flag that plays no part in a case has the opposite value to the one that does, so
    // looking at the wrong flag would turn the expected result around.
    const std::vector<YesCase> cases{
        {"the review runs with its handle", true, true, false, true},
        {"yes before the handle: the store page opens", false, false, true, true},
        {"the review ends with an error", true, false, true, false},
        {"no handle and no store page to open", false, true, false, false},
    };
    for (const YesCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The mark from an earlier case would stop this one's popup from being shown at all.
        persistent_.record.IsRateUsShowed = false;
        persistent_.saves = 0;
        statistics_.record.RateUsShowCount = 0;
        published_.clear();
        auto service = Make();
        // Make has just created a store with its default flags, so they can be set only now, and
        // before the like below makes use of them.
        store_->handleArrived = test.handleArrived;
        store_->reviewRuns = test.reviewRuns;
        store_->storePageOpens = test.storePageOpens;
        service->Initialize();
        EXPECT_EQ(store_->initializations, 1);
        Portal(*service);
        // The whole chain runs inside this call: the like asks for the review, the store reports
        // its end, and the player is marked as rated and saved.
        answers_.OnNext(RateUsAction::Like);
        EXPECT_EQ(store_->reviewsAsked, 1);
        EXPECT_EQ(store_->storePagesOpened, test.handleArrived ? 0 : 1);
        EXPECT_EQ(published_, (std::vector<RateUsAction>{RateUsAction::Show, RateUsAction::Like}));
        EXPECT_EQ(persistent_.record.IsRateUsShowed, test.rated);
        EXPECT_EQ(persistent_.saves, test.rated ? 1 : 0);
        // One showing of three leaves the cap out of it, so what decides here is whether the
        // player was marked as rated.
        EXPECT_EQ(service->CanShowRateUs(), !test.rated) << "the popup was shown once of three";
    }
}

TEST_F(RateUsServiceTest, ARatedPlayerIsNeverAskedAndTheStoreIsNotEvenReadied) {
    // Set before Initialize, which looks at the mark to decide whether to ready the store and
    // listen at all.
    persistent_.record.IsRateUsShowed = true;
    auto service = Make();
    service->Initialize();
    EXPECT_EQ(store_->initializations, 0);
    Portal(*service);
    crownRewards_.OnNext(Unit{});
    EXPECT_EQ(popupsOpened_, 0);
    EXPECT_TRUE(published_.empty());
    // A review reported anyway changes nothing: nothing listens.
    store_->complete.OnNext(Unit{});
    EXPECT_EQ(persistent_.saves, 0);
}

TEST_F(RateUsServiceTest, ANoOffersFeedbackThroughTheHelpDeskWhenItIsOnElseTheGamesForm) {
    for (const bool desk : {true, false}) {
        SCOPED_TRACE(desk ? "help desk on" : "help desk off");
        helpDesk_ = desk;
        conversations_ = 0;
        forms_ = 0;
        feedbackRequests_ = 0;
        statistics_.record.RateUsShowCount = 0;
        published_.clear();
        // A source stays resolved once it has been resolved, so the second pass needs a new one or
        // its request would open without waiting.
        requestOpen_ = platform::task::TaskCompletionSource<void>();
        auto service = Make();
        service->Initialize();
        Portal(*service);
        answers_.OnNext(RateUsAction::Dislike);
        EXPECT_EQ(published_, (std::vector<RateUsAction>{RateUsAction::Show, RateUsAction::Dislike}));
        EXPECT_EQ(feedbackRequests_, 1);
        EXPECT_EQ(store_->reviewsAsked, 0);
        // The service has not been given the click stream yet, so this click is lost and is not
        // kept for later.
        feedbackClicks_.OnNext(Unit{});
        EXPECT_EQ(conversations_ + forms_, 0) << "the request is not open yet";
        // Resumes the waiting request inside this call, so the service is subscribed in time for
        // the next click.
        requestOpen_.TrySetResult();
        feedbackClicks_.OnNext(Unit{});
        EXPECT_EQ(conversations_, desk ? 1 : 0);
        EXPECT_EQ(forms_, desk ? 0 : 1);
        // A dislike does not count as a rating, so the player may be asked again while showings
        // are left.
        EXPECT_FALSE(persistent_.record.IsRateUsShowed);
    }
}

TEST_F(RateUsServiceTest, DisposeEndsTheWaitingRequestAndEveryListener) {
    auto service = Make();
    service->Initialize();
    Portal(*service);
    answers_.OnNext(RateUsAction::Dislike);
    ASSERT_EQ(feedbackRequests_, 1);
    // Called while the feedback request is still waiting. The service object stays alive, so the
    // silence that follows comes from Dispose and not from destruction.
    service->Dispose();
    // Opening the request now must not lead to a subscription; the lines after it then fire the
    // other sources the service had listened to.
    requestOpen_.TrySetResult();
    feedbackClicks_.OnNext(Unit{});
    answers_.OnNext(RateUsAction::Like);
    crownRewards_.OnNext(Unit{});
    store_->complete.OnNext(Unit{});
    EXPECT_EQ(forms_ + conversations_, 0);
    EXPECT_EQ(store_->reviewsAsked, 0);
    // The one opening from before Dispose; the crown rewards sent afterwards added none.
    EXPECT_EQ(popupsOpened_, 1);
    EXPECT_FALSE(persistent_.record.IsRateUsShowed);
}

TEST_F(RateUsServiceTest, APopupThatCannotOpenIsNotCountedAndAServiceWithoutPartsAsksNothing) {
    popupOpens_ = false;
    auto service = Make();
    service->Initialize();
    Portal(*service);
    // Counts the attempt, while the saved number of showings stays at 0, so a popup that failed to
    // open does not use up the cap.
    EXPECT_EQ(popupsOpened_, 1);
    EXPECT_EQ(statistics_.record.RateUsShowCount, 0);
    EXPECT_TRUE(published_.empty());

    // Has no config, records, store or callbacks. It must refuse to ask, and the portal's trigger
    // must still return a finished task so that a caller awaiting it is not held up.
    RateUsService bare;
    bare.Initialize();
    EXPECT_FALSE(bare.CanShowRateUs());
    EXPECT_TRUE(bare.OnPortalActivated().IsCompleted());
}

}  // namespace
}  // namespace tobrins::meta::rateus
