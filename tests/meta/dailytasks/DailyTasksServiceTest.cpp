/*
 * Runs the daily tasks service together with the clock, unlock, factory and hammers services,
 * keeping user data in memory and replacing reward payouts with callbacks that record what was
 * paid. A test sets the clock, config or record first, then calls Start, which builds the services
 * and initializes them in a fixed order. Progress enters through the merge and chest streams or is
 * written straight into the shared record. A claim then moves a task from Completed to
 * OnlyStandardRewardCollected and on to AllRewardsCollected, and holding the popups open lets a
 * test look at the state in between.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/CurrentEvent.h"
#include "config/HammerRewardsConfig.h"
#include "config/HammersRewardConfig.h"
#include "meta/dailytasks/ContentConfigExtensions.h"
#include "meta/dailytasks/DailyTasksFactory.h"
#include "meta/dailytasks/DailyTasksHammersService.h"
#include "meta/dailytasks/DailyTasksSaveProgressService.h"
#include "meta/dailytasks/DailyTasksService.h"
#include "meta/dailytasks/DailyTasksTestSupport.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/HammerResource.h"
#include "userdata/IHammerResourceProvider.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::dailytasks {
namespace {

using platform::numeric::BigInteger;
using platform::task::Task;
using platform::task::TaskCompletionSource;
using userdata::DailyTaskItemData;
using userdata::DailyTaskState;
using userdata::DailyTaskType;
using UniversalRewardType = config::UniversalRewardType;

// One in-memory hammer count shared by both sides: the giver raises it, and the hammers service
// reads it to find which weekly rewards are due.
class DailyTasksServiceHammers final : public userdata::IHammerResourceProvider {
public:
    userdata::IUserDataProxy<userdata::HammerResource>& HammerResource() override { return proxy; }
    ui::testsupport::MemoryRecordProxy<userdata::HammerResource> proxy;
};

// Keeps the hammers it is given, in the hammer resource and in a list.
class DailyTasksServiceGiver final : public rewards::ResourceGiver {
public:
    explicit DailyTasksServiceGiver(DailyTasksServiceHammers& hammers) : hammers_(&hammers) {}
    void GiveHammer(const userdata::ResourceGiverData& data) override {
        given.push_back(data);
        // The count really goes up, so hammers from claims can reach a weekly threshold within the
        // same test.
        hammers_->proxy.ReadWrite().IncrementWithRedraw(data.Amount, data.IsWithSound);
    }
    std::vector<userdata::ResourceGiverData> given;

private:
    DailyTasksServiceHammers* hammers_;
};

// The service over the clock and the unlock gate, the factory with one stream of merges and one of
// chests, the weekly hammer rewards, and payouts whose popups the test closes.
class DailyTasksServiceTest : public testsupport::DailyTasksClockTest {
protected:
    DailyTasksServiceTest() {
        // Clock days count from 0 and config days from 1, so day 4 here selects the entries with
        // Day 5.
        SetLocalDay(4, 3600);  // the fifth day of the first week
        // The base fixture has already filled three weeks with one merge task a day; they must go,
        // or day 5 would hold an extra MergeWorkers entry.
        config.clear();
        config[1] = {
            testsupport::DailyTaskItem(5, DailyTaskType::MergeWorkers, 2, 3),
            testsupport::DailyTaskItem(5, DailyTaskType::OpenChests, 1, 4, UniversalRewardType::Worker),
            testsupport::DailyTaskItem(6, DailyTaskType::UseDynamites, 2, 1),
        };
        // Week 2 has an entry for its first day alone, which gives the missing-day case a known
        // week without day 5.
        config[2] = {testsupport::DailyTaskItem(1, DailyTaskType::BreakObstacles, 3, 2)};
        // Both weeks get the same two thresholds, 5 and 20 hammers. The amount repeats the
        // threshold as text.
        for (const std::int32_t threshold : {5, 20}) {
            config::HammersRewardConfig reward;
            reward.RewardType = UniversalRewardType::Gem;
            reward.Amount = std::to_string(threshold);
            reward.Hammers = threshold;
            hammerRewards[1].push_back(reward);
            hammerRewards[2].push_back(reward);
        }
    }
    ~DailyTasksServiceTest() override {
        // Services are disposed from the dependent ones down to the clock and the gate. A null
        // check guards each, because a test may never call Start or may have reset some of them
        // itself.
        if (saveProgress != nullptr) {
            saveProgress->Dispose();
        }
        if (service != nullptr) {
            service->Dispose();
        }
        if (hammers != nullptr) {
            hammers->Dispose();
        }
        if (time != nullptr) {
            time->Dispose();
        }
        if (unlock != nullptr) {
            unlock->Dispose();
        }
        // The current event is global state, so a test that switched to a live event would
        // otherwise leak it into the next one.
        common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
    }

    // Builds the services and starts them in the scene's order.
    void Start() {
        // Comes first because the code below takes the clock's NextWeek stream and raw pointers to
        // the clock and the gate.
        MakeServices();
        DailyTasksHammersService::Services hammerServices;
        hammerServices.TasksData = &record;
        hammerServices.Hammers = &hammerResource;
        hammerServices.Config = [this] { return &hammerRewards; };
        hammerServices.CanClaim = [](const config::ContentConfig& reward) {
            return ContentConfigExtensions::CanClaimDailyTasksReward(reward);
        };
        hammerServices.GiveReward = [this](const config::HammersRewardConfig& reward) {
            // Records the threshold that was reached, not the reward's amount, so tests compare
            // against 5 and 20.
            hammerRewardsPaid.push_back(reward.Hammers);
            return Popup();
        };
        hammerServices.NextWeek = time->NextWeek().AsUnitObservable();
        hammers = std::make_unique<DailyTasksHammersService>(std::move(hammerServices));
        DailyTasksFactory::Sources sources;
        sources.chestsOpened = chestsOpened;
        sources.workersMerged = workersMerged;
        sources.time = time.get();
        factory = std::make_unique<DailyTasksFactory>(std::move(sources));
        service = std::make_unique<DailyTasksService>(DailyTasksService::Dependencies{
            .tasksData = &record,
            .tasksConfig = [this]() -> const config::DailyTaskCollectionConfig& { return config; },
            .factory = factory.get(),
            .time = time.get(),
            .giveReward =
                [this](const config::ContentConfig& reward) {
                    standardRewardsPaid.push_back(reward.RewardType);
                    return Popup();
                },
            .resourceGiver = &giver,
            .hammers = hammers.get(),
            .unlock = unlock.get()});
        // Saving is reduced to a counter. This service refers to the other two, so both must exist
        // before it is made.
        saveProgress =
            std::make_unique<DailyTasksSaveProgressService>([this] { ++savePoints; }, *service, *hammers);
        // The watches are attached before anything is initialized, since service->Initialize() can
        // already build the day's set and publish an update that tests count.
        watches_.Add(service->TaskDataUpdated().Subscribe([this] { ++dataUpdates; }));
        watches_.Add(service->ContentClaimed().Subscribe([this] { ++claims; }));
        watches_.Add(service->TaskHammerRewardCollected().Subscribe(
            [this](const DailyTaskItemData& task) { hammersCollected.push_back(task.TaskType); }));
        watches_.Add(service->RewardsForPreviousDaysAreGiven().Subscribe([this] { ++previousDaysGiven; }));
        // The gate and the hammers are ready before the service, which uses both. Save points
        // begin after the service has started, so building the first day's set does not count as
        // one.
        unlock->Initialize();
        hammers->Initialize();
        service->Initialize();
        saveProgress->Initialize();
        time->Initialize();
    }

    // A reward popup: open until the test closes it, or closed at once.
    Task<> Popup() {
        // With popups not held, the returned task is already finished, so a claim runs to its end
        // inside the call that started it.
        if (!holdPopups) {
            return Task<>::FromResult();
        }
        popups.emplace_back();
        return popups.back().Task();
    }
    void ClosePopups() {
        // The list is moved out first because finishing one popup can resume a claim that opens
        // the next. That new popup lands in the emptied list and stays open until the following
        // call, instead of growing the vector being walked.
        auto open = std::move(popups);
        popups.clear();
        for (auto& popup : open) {
            popup.TrySetResult();
        }
    }

    const DailyTaskItemData& TaskOf(DailyTaskType type) const { return Data().Tasks.at(type); }
    // Writes the finished state straight into the record, without going through the merge or chest
    // streams. The kind must be in today's set, since at() throws otherwise.
    void Complete(DailyTaskType type) {
        auto& task = record.ReadWrite().Tasks.at(type);
        task.TaskCurrentValue = task.TaskRequirementValue;
        task.TaskState = DailyTaskState::Completed;
    }
    std::vector<DailyTaskType> Kinds() const {
        std::vector<DailyTaskType> kinds;
        for (const auto& [type, task] : Data().Tasks) {
            kinds.push_back(type);
        }
        return kinds;
    }
    // The returned task is kept so that a claim waiting on its popup can be inspected later
    // through claimTasks.
    void Claim(DailyTaskType type) { claimTasks.push_back(service->TryClaimContent(type)); }
    std::int64_t HammersHeld() const { return hammerResource.proxy.ReadOnly().Value().ToInt64(); }

    platform::reactive::Subject<Unit> chestsOpened;
    platform::reactive::Subject<Unit> workersMerged;
    config::HammerRewardsConfig hammerRewards;
    DailyTasksServiceHammers hammerResource;
    // Must stay below hammerResource, which it takes by reference while the members are being
    // constructed.
    DailyTasksServiceGiver giver{hammerResource};
    std::unique_ptr<DailyTasksHammersService> hammers;
    std::unique_ptr<DailyTasksFactory> factory;
    std::unique_ptr<DailyTasksService> service;
    std::unique_ptr<DailyTasksSaveProgressService> saveProgress;
    // Set to true before a claim to stop it at its popup; ClosePopups then lets it continue.
    bool holdPopups = false;
    std::vector<TaskCompletionSource<>> popups;
    std::vector<UniversalRewardType> standardRewardsPaid;
    std::vector<std::int32_t> hammerRewardsPaid;
    std::vector<DailyTaskType> hammersCollected;
    std::vector<Task<>> claimTasks;
    int dataUpdates = 0;
    int claims = 0;
    int previousDaysGiven = 0;
    int savePoints = 0;

private:
    platform::reactive::CompositeDisposable watches_;
};

// Day index 4 in week 1 gives two tasks, listed as merges and chests. The dynamite task belongs to
// the following day and must not appear.
TEST_F(DailyTasksServiceTest, FirstActivationBuildsTheDaysSetAndItsWatchers) {
    Start();
    EXPECT_EQ(Data().LastUpdateDay, 4);
    EXPECT_EQ(Data().CurrentWeek, 1);
    EXPECT_EQ(Kinds(), (std::vector<DailyTaskType>{DailyTaskType::MergeWorkers, DailyTaskType::OpenChests}));
    const DailyTaskItemData& merges = TaskOf(DailyTaskType::MergeWorkers);
    EXPECT_EQ(merges.TaskRequirementValue, 2);
    EXPECT_EQ(merges.HammerRewardAmount, 3);
    EXPECT_EQ(merges.TaskState, DailyTaskState::Started);
    EXPECT_EQ(dataUpdates, 1);

    std::vector<DailyTaskItemData> updates;
    auto watch = service->TaskUpdated().Subscribe(
        [&updates](const DailyTaskItemData& task) { updates.push_back(task); });
    // The merge task needs 2, so the first merge is plain progress and the second completes it.
    // Each one publishes its own update.
    workersMerged.OnNext(Unit{});
    workersMerged.OnNext(Unit{});
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskState, DailyTaskState::Completed);
    ASSERT_EQ(updates.size(), 2U);
    EXPECT_EQ(service->CompletedTasks().size(), 1U);
    // The completed task is a save point (the save points start after the first day's set).
    EXPECT_EQ(savePoints, 1);
    // The callback holds a reference to the local vector, while the service lives until the
    // fixture is torn down, so the watch has to end here.
    watch.Dispose();
}

TEST_F(DailyTasksServiceTest, LockedServiceIsIdleUntilTheFeatureOpens) {
    level = 0;
    Start();
    // This merge happens while the feature is locked and is lost: the count after unlocking ends
    // at 1, not 2.
    workersMerged.OnNext(Unit{});
    EXPECT_TRUE(Data().Tasks.empty());
    // -1 is the value of a record no day has been written to yet.
    EXPECT_EQ(Data().LastUpdateDay, -1);

    // Changing the field alone tells nobody. The level stream carries the news, and RunFrame gives
    // work waiting on the frame loop its turn.
    level = 2;
    levelStarted.OnNext(2);
    RunFrame();
    EXPECT_EQ(Data().LastUpdateDay, 4);
    EXPECT_EQ(Kinds().size(), 2U);
    workersMerged.OnNext(Unit{});
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskCurrentValue, 1);
}

struct MissingConfigCase {
    const char* name;
    std::int32_t week;
    const char* expectedLog;
};

// The record already names day 4, the same day as the clock, and a chosen week, so the lookup runs
// with that week. Week 7 fails at the week; week 2 is found but has no entry for day 4 + 1 = 5.
TEST_F(DailyTasksServiceTest, DayWithoutConfigLogsAndKeepsTheTasksItHas) {
    const MissingConfigCase cases[] = {
        {"an unknown week", 7, "DailyTasksService> No config for weekId: 7"},
        {"a week without the day", 2, "DailyTasksService> No config for dayId: 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty record, so no tasks or day can carry over from the one
        // before.
        record.SetReadWrite({});
        record.ReadWrite().LastUpdateDay = 4;
        record.ReadWrite().CurrentWeek = c.week;
        Start();
        EXPECT_TRUE(log.Contains(c.expectedLog));
        EXPECT_TRUE(Data().Tasks.empty());
        // The counter is not reset between cases, so it has to stay at zero through both.
        EXPECT_EQ(dataUpdates, 0);
        // The next round calls Start again, which replaces the factory, hammers and clock that
        // this service points to, so it is shut down first.
        service->Dispose();
        saveProgress->Dispose();
        service.reset();
        saveProgress.reset();
    }
}

TEST_F(DailyTasksServiceTest, DayListingAKindTwiceKeepsTheFirst) {
    // Appended after the entry with requirement 2. If the later entry won, the requirement would
    // read 9.
    config[1].push_back(testsupport::DailyTaskItem(5, DailyTaskType::MergeWorkers, 9, 9));
    Start();
    EXPECT_EQ(Kinds().size(), 2U);
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskRequirementValue, 2);
    EXPECT_TRUE(log.Contains("lists one kind twice"));
}

TEST_F(DailyTasksServiceTest, ClaimPaysTheStandardRewardThenTheHammers) {
    // Holding the popup splits the claim in two, so the state between the standard reward and the
    // hammers can be checked.
    holdPopups = true;
    Start();
    Complete(DailyTaskType::MergeWorkers);
    const int savesBefore = savePoints;
    Claim(DailyTaskType::MergeWorkers);

    // Paid and saved before the popup shows; the hammers follow once it closes.
    EXPECT_EQ(standardRewardsPaid, std::vector<UniversalRewardType>{UniversalRewardType::Coin});
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskState, DailyTaskState::OnlyStandardRewardCollected);
    EXPECT_TRUE(giver.given.empty());
    EXPECT_EQ(claims, 0);

    ClosePopups();
    ASSERT_EQ(giver.given.size(), 1U);
    EXPECT_EQ(giver.given[0].Amount, BigInteger(3));
    EXPECT_EQ(giver.given[0].Source, "dailyQuestReward");
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskState, DailyTaskState::AllRewardsCollected);
    EXPECT_EQ(hammersCollected, std::vector<DailyTaskType>{DailyTaskType::MergeWorkers});
    EXPECT_EQ(claims, 1);
    // One save point covers the whole claim, even though the task changed state twice.
    EXPECT_EQ(savePoints, savesBefore + 1);
    EXPECT_TRUE(claimTasks.back().IsCompleted());
}

TEST_F(DailyTasksServiceTest, ClaimWhileAnotherRunsAndRepeatedClaimsPayNothing) {
    holdPopups = true;
    Start();
    Complete(DailyTaskType::MergeWorkers);
    Complete(DailyTaskType::OpenChests);
    Claim(DailyTaskType::MergeWorkers);
    // One running claim blocks claims of other kinds too. The refused call finishes at once and
    // leaves the chest task Completed, so it can be claimed later.
    Claim(DailyTaskType::OpenChests);
    EXPECT_TRUE(claimTasks.back().IsCompleted());
    EXPECT_EQ(standardRewardsPaid.size(), 1U);
    EXPECT_EQ(TaskOf(DailyTaskType::OpenChests).TaskState, DailyTaskState::Completed);
    ClosePopups();

    // Claimed already: nothing more, however often it is asked.
    Claim(DailyTaskType::MergeWorkers);
    EXPECT_EQ(standardRewardsPaid.size(), 1U);
    EXPECT_EQ(giver.given.size(), 1U);

    // A task not yet complete pays nothing either.
    Claim(DailyTaskType::OpenChests);
    // The claim just made does go through, as the first one has ended. Closing its popup ends it,
    // so the refusal below comes from the task's state and not from a claim still running.
    ClosePopups();
    record.ReadWrite().Tasks.at(DailyTaskType::OpenChests).TaskState = DailyTaskState::Started;
    const auto paid = standardRewardsPaid.size();
    Claim(DailyTaskType::OpenChests);
    EXPECT_EQ(standardRewardsPaid.size(), paid);

    // This kind is listed in week 2 alone, so today's set lacks it. The claim logs the kinds it
    // does have instead of throwing.
    Claim(DailyTaskType::BreakObstacles);
    EXPECT_TRUE(
        log.Contains("DailyTasksService> Trying to claim missing task. Task type: BreakObstacles. Tasks: "
                     "[MergeWorkers, OpenChests]"));
}

struct EventClaimCase {
    UniversalRewardType reward;
    bool expectedPaid;
};

// A refusal withholds the hammers as well and leaves the task Completed, so nothing is lost and it
// can still be claimed in the main game.
TEST_F(DailyTasksServiceTest, LiveEventPaysOnlyTobrinsDynamitesAndTimePotions) {
    const EventClaimCase cases[] = {
        {UniversalRewardType::Coin, false},    {UniversalRewardType::Gem, false},
        {UniversalRewardType::Chest, false},   {UniversalRewardType::Worker, true},
        {UniversalRewardType::Dynamite, true}, {UniversalRewardType::TimePotion, true},
    };
    Start();
    common::CurrentEvent::SetId("Desert");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reward));
        log.Clear();
        standardRewardsPaid.clear();
        giver.given.clear();
        claims = 0;
        auto& task = record.ReadWrite().Tasks.at(DailyTaskType::MergeWorkers);
        // The same task serves every round. Setting it back to Completed after changing its reward
        // keeps an earlier payout from causing the refusal.
        task.Reward->RewardType = c.reward;
        Complete(DailyTaskType::MergeWorkers);

        Claim(DailyTaskType::MergeWorkers);

        EXPECT_EQ(standardRewardsPaid.size(), c.expectedPaid ? 1U : 0U);
        EXPECT_EQ(giver.given.size(), c.expectedPaid ? 1U : 0U) << "no hammers for a refused claim";
        EXPECT_EQ(claims, c.expectedPaid ? 1 : 0);
        EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskState,
                  c.expectedPaid ? DailyTaskState::AllRewardsCollected : DailyTaskState::Completed);
        EXPECT_EQ(log.Contains("DailyTasksService> Reward can be claimed only in main mode."),
                  !c.expectedPaid);
    }
}

TEST_F(DailyTasksServiceTest, ClaimCutOffBeforeItsHammersIsFinishedAtTheNextStart) {
    Start();
    auto& task = record.ReadWrite().Tasks.at(DailyTaskType::OpenChests);
    // Recreates a session that ended after the standard reward was saved but before the hammers
    // were given.
    task.TaskState = DailyTaskState::OnlyStandardRewardCollected;
    service->Dispose();
    saveProgress->Dispose();
    hammersCollected.clear();

    // The next scene.
    service->Initialize();
    // Starting again hands out the 4 missing hammers without a claim call. The standard reward is
    // not paid a second time.
    ASSERT_EQ(giver.given.size(), 1U);
    EXPECT_EQ(giver.given[0].Amount, BigInteger(4));
    EXPECT_EQ(TaskOf(DailyTaskType::OpenChests).TaskState, DailyTaskState::AllRewardsCollected);
    EXPECT_EQ(hammersCollected, std::vector<DailyTaskType>{DailyTaskType::OpenChests});
    EXPECT_TRUE(standardRewardsPaid.empty());
}

TEST_F(DailyTasksServiceTest, CatchUpClaimsThePastDaysTasksInOrderThenMovesTheDay) {
    holdPopups = true;
    Start();
    Complete(DailyTaskType::MergeWorkers);
    Complete(DailyTaskType::OpenChests);
    // The clock passes into day 5, but the two finished tasks still belong to day 4. Moving on now
    // would drop their unclaimed rewards.
    SetLocalDay(5, 60);
    Tick();
    EXPECT_EQ(Data().LastUpdateDay, 4) << "completed tasks hold the day";
    EXPECT_FALSE(time->IsDayValid());

    auto catchUp = service->GiveRewardsFromPreviousDayIfRequired();
    // The clock is switched off for the whole catch-up, so a tick cannot swap the task set while a
    // popup is open.
    EXPECT_FALSE(time->IsActive());
    EXPECT_EQ(standardRewardsPaid, std::vector<UniversalRewardType>{UniversalRewardType::Coin});
    // Closing the first popup gives its 3 hammers and starts the chest claim, whose own popup then
    // waits. Each call here closes just the popup open at that moment.
    ClosePopups();
    EXPECT_EQ(standardRewardsPaid,
              (std::vector<UniversalRewardType>{UniversalRewardType::Coin, UniversalRewardType::Worker}));
    ClosePopups();

    // Seven hammers reach the first weekly reward (5), shown before the day moves.
    EXPECT_EQ(hammerRewardsPaid, std::vector<std::int32_t>{5});
    EXPECT_EQ(Data().LastUpdateDay, 4);
    ClosePopups();
    EXPECT_TRUE(catchUp.IsCompleted());
    EXPECT_EQ(previousDaysGiven, 1);
    EXPECT_TRUE(time->IsActive());
    EXPECT_EQ(Data().LastUpdateDay, 5);
    // Clock day 5 maps to config day 6, which holds the single dynamite task.
    EXPECT_EQ(Kinds(), std::vector<DailyTaskType>{DailyTaskType::UseDynamites});
    // One update came from the set built at the start and one from the set built after the
    // catch-up.
    EXPECT_EQ(dataUpdates, 2);

    // From now on the clock moves the day by itself at the first second past the boundary.
    SetLocalDay(6, 1);
    Tick();
    // The unfinished dynamite task does not hold the day, and the day moves although week 1 lists
    // nothing for config day 7.
    EXPECT_EQ(Data().LastUpdateDay, 6);
}

TEST_F(DailyTasksServiceTest, CatchUpInALiveEventLeavesARewardItMayNotPay) {
    Start();
    Complete(DailyTaskType::MergeWorkers);
    Complete(DailyTaskType::OpenChests);
    SetLocalDay(5, 60);
    common::CurrentEvent::SetId("Desert");

    // The coin task comes first and is refused, but that does not stop the chest task after it
    // from being paid.
    auto catchUp = service->GiveRewardsFromPreviousDayIfRequired();
    EXPECT_TRUE(catchUp.IsCompleted());
    // The tobrin is paid; the coins wait, completed, and hold the day until the main game.
    EXPECT_EQ(standardRewardsPaid, std::vector<UniversalRewardType>{UniversalRewardType::Worker});
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskState, DailyTaskState::Completed);
    EXPECT_EQ(Data().LastUpdateDay, 4);
    EXPECT_EQ(previousDaysGiven, 0);
    EXPECT_TRUE(time->IsActive());
}

// The finished task belongs to the current day, so it is left for the player to claim and is not
// paid here.
TEST_F(DailyTasksServiceTest, CatchUpOnAValidDayOnlyTurnsTheClockOn) {
    Start();
    Complete(DailyTaskType::MergeWorkers);
    auto catchUp = service->GiveRewardsFromPreviousDayIfRequired();
    EXPECT_TRUE(catchUp.IsCompleted());
    EXPECT_TRUE(standardRewardsPaid.empty());
    EXPECT_TRUE(time->IsActive());
}

TEST_F(DailyTasksServiceTest, DueWeeklyRewardsOnDemandArePaidTogetherBeforeAnyPopup) {
    holdPopups = true;
    Start();
    // 25 hammers pass both thresholds, 5 and 20, without any task being claimed.
    giver.GiveHammer(userdata::ResourceGiverData{BigInteger(25), "test", std::nullopt, false});
    service->GiveHammerReward();
    EXPECT_EQ(hammerRewardsPaid, (std::vector<std::int32_t>{5, 20}));
    // Two popups are open together, so the second reward did not wait for the first to be closed.
    EXPECT_EQ(popups.size(), 2U);
    ClosePopups();
}

TEST_F(DailyTasksServiceTest, ClockTurnedBackKeepsTheDaysSetAndItsProgress) {
    Start();
    workersMerged.OnNext(Unit{});
    time->SetActive(true);
    // Local time goes from day 4, 01:00 back to day 3, 20:00. The stored day must not follow it,
    // or the set would be rebuilt and the progress lost.
    SetZoneOffset(std::chrono::hours(-5));
    Tick();
    EXPECT_EQ(Data().LastUpdateDay, 4);
    EXPECT_EQ(dataUpdates, 1);
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskCurrentValue, 1);
    // The second merge brings the task to 2 of 2, which shows that its watcher survived the change
    // of zone.
    workersMerged.OnNext(Unit{});
    EXPECT_EQ(TaskOf(DailyTaskType::MergeWorkers).TaskState, DailyTaskState::Completed);
}

TEST_F(DailyTasksServiceTest, FlipAnimationMarksOnlyCompletedTasks) {
    Start();
    // Taken after Start, whose own writes to the record would otherwise hide whether the call
    // below wrote anything.
    const int writes = record.writes;
    service->UpdateIsFlipAnimationPlayed();
    EXPECT_EQ(record.writes, writes) << "nothing completed, nothing marked";

    Complete(DailyTaskType::OpenChests);
    service->UpdateIsFlipAnimationPlayed();
    EXPECT_TRUE(TaskOf(DailyTaskType::OpenChests).IsFlipAnimationPlayed);
    EXPECT_FALSE(TaskOf(DailyTaskType::MergeWorkers).IsFlipAnimationPlayed);
}

}  // namespace
}  // namespace tobrins::meta::dailytasks
