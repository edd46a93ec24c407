/*
 * Runs the daily task watchers against in-memory game streams and checks what they write into the
 * stored record. The fixture owns one subject per game action and builds the real factory over
 * them; a test stores a task, creates its watcher, fires streams and reads the record and the
 * announced updates back. Watchers share that record and the clock, so the stored day has to match
 * the clock before an action counts. A watcher listens from Initialize until Dispose.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "meta/dailytasks/DailyTasksFactory.h"
#include "meta/dailytasks/DailyTasksTestSupport.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::dailytasks {
namespace {

using platform::numeric::BigInteger;
using userdata::DailyTaskItemData;
using userdata::DailyTaskState;
using userdata::DailyTaskType;

// The global statistics in memory; only the login count is read.
class DailyTaskStatisticsProxy final : public userdata::IUserDataProxy<userdata::StatisticsData> {
public:
    userdata::StatisticsData& ReadWrite() override { return data; }
    void SetReadWrite(userdata::StatisticsData record) override { data = std::move(record); }
    const userdata::StatisticsData& ReadOnly() const override { return data; }
    // Writes land in the data member at once, so the save calls have nothing left to do.
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

    userdata::StatisticsData data;
};

// Every game stream a kind may listen to, and the factory over them.
class DailyTaskKinds : public testsupport::DailyTasksClockTest {
protected:
    DailyTaskKinds() {
        // The clock has to exist before the factory, which is given a pointer to it. Storing day 4
        // while the clock stands one hour into day 4 makes the day valid; otherwise most kinds
        // would ignore their actions.
        MakeServices();
        SetLocalDay(4, 3600);
        record.ReadWrite().LastUpdateDay = 4;
        record.ReadWrite().CurrentWeek = 1;
        factory = std::make_unique<DailyTasksFactory>(
            DailyTasksFactory::Sources{.chestsOpened = chestsOpened,
                                       .statistics = &statistics,
                                       .barrelsSpawned = barrelsSpawned,
                                       .mysteryBarrelsSpawned = mysteryBarrelsSpawned,
                                       .workersMerged = workersMerged,
                                       .dynamitesUsed = dynamitesUsed,
                                       .jettonsGiven = jettonsGiven,
                                       .storageElementsOpened = storageElementsOpened,
                                       .mysteryBarrelsOpened = mysteryBarrelsOpened,
                                       .shaftsActivated = shaftsActivated,
                                       .entitiesFilled = entitiesFilled,
                                       .time = time.get()});
    }
    // Runs before the subjects are destroyed, so a watcher that a test left listening lets go of
    // them while they still exist.
    ~DailyTaskKinds() override {
        if (task != nullptr) {
            task->Dispose();
        }
    }

    // Replaces a stored task of the same type and leaves PreviousValue at its default, which the
    // EnterGame test relies on for its first count.
    void GiveTask(DailyTaskType type, std::int32_t requirement, std::int32_t current = 0) {
        DailyTaskItemData item;
        item.TaskType = type;
        item.TaskRequirementValue = requirement;
        item.TaskCurrentValue = current;
        item.TaskState = DailyTaskState::Started;
        record.ReadWrite().Tasks.insert_or_assign(type, item);
    }
    void MakeTask(DailyTaskType type) {
        task = factory->Create(record, type);
        // Subscribes before Initialize because EnterGame counts during Initialize, and that update
        // would otherwise be missed.
        updatesWatch_ =
            task->TaskUpdated().Subscribe([this](const DailyTaskItemData& item) { updates.push_back(item); });
        task->Initialize();
    }
    const DailyTaskItemData& Task(DailyTaskType type) const { return Data().Tasks.at(type); }

    // One action of each stream but the kind's own; a counting kind sees none of them.
    void FireEveryStreamBut(DailyTaskType own) {
        for (const auto& [type, fire] : Streams()) {
            if (type != own) {
                fire();
            }
        }
    }
    // Pairs each kind with the stream that feeds it. EnterGame has no entry because it reads the
    // login count instead, and mysteryBarrelsSpawned, the second source of GetWorkers, is fired by
    // its own test. The barrel event carries true, since false would not count.
    std::vector<std::pair<DailyTaskType, std::function<void()>>> Streams() {
        return {
            {DailyTaskType::GetWorkers, [this] { barrelsSpawned.OnNext(true); }},
            {DailyTaskType::OpenChests, [this] { chestsOpened.OnNext(Unit{}); }},
            {DailyTaskType::UseDynamites, [this] { dynamitesUsed.OnNext(Unit{}); }},
            {DailyTaskType::MergeWorkers, [this] { workersMerged.OnNext(Unit{}); }},
            {DailyTaskType::GetJettons, [this] { jettonsGiven.OnNext(BigInteger(1)); }},
            {DailyTaskType::BreakStorageBlocks, [this] { storageElementsOpened.OnNext(Unit{}); }},
            {DailyTaskType::OpenMysteryBarrels, [this] { mysteryBarrelsOpened.OnNext(Unit{}); }},
            {DailyTaskType::ActivateLabs, [this] { shaftsActivated.OnNext(Unit{}); }},
            {DailyTaskType::BreakObstacles, [this] { entitiesFilled.OnNext(Unit{}); }},
        };
    }
    // Returns an empty function for a kind without a stream; calling that would throw
    // std::bad_function_call.
    std::function<void()> OwnStream(DailyTaskType type) {
        for (auto& [streamType, fire] : Streams()) {
            if (streamType == type) {
                return fire;
            }
        }
        return {};
    }

    // The subjects are declared before the factory and the task, so they are destroyed after them;
    // keep that order.
    platform::reactive::Subject<Unit> chestsOpened;
    DailyTaskStatisticsProxy statistics;
    platform::reactive::Subject<bool> barrelsSpawned;
    platform::reactive::Subject<bool> mysteryBarrelsSpawned;
    platform::reactive::Subject<Unit> workersMerged;
    platform::reactive::Subject<Unit> dynamitesUsed;
    platform::reactive::Subject<BigInteger> jettonsGiven;
    platform::reactive::Subject<Unit> storageElementsOpened;
    platform::reactive::Subject<Unit> mysteryBarrelsOpened;
    platform::reactive::Subject<Unit> shaftsActivated;
    platform::reactive::Subject<Unit> entitiesFilled;
    std::unique_ptr<DailyTasksFactory> factory;
    std::unique_ptr<IDailyTask> task;
    std::vector<DailyTaskItemData> updates;

private:
    platform::reactive::Disposable updatesWatch_;
};

// One fixture serves all kinds, so the record and the updates are cleared at the start of each
// pass. With a requirement of 3, three events give the values 1, 2 and 3 and three updates, the
// last of them Completed.
TEST_F(DailyTaskKinds, EachKindCountsItsOwnStreamUpToTheRequirement) {
    const DailyTaskType kinds[] = {
        DailyTaskType::GetWorkers,         DailyTaskType::OpenChests,   DailyTaskType::UseDynamites,
        DailyTaskType::MergeWorkers,       DailyTaskType::GetJettons,   DailyTaskType::BreakStorageBlocks,
        DailyTaskType::OpenMysteryBarrels, DailyTaskType::ActivateLabs, DailyTaskType::BreakObstacles,
    };
    for (const DailyTaskType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        record.ReadWrite().Tasks.clear();
        updates.clear();
        GiveTask(kind, 3);
        MakeTask(kind);
        EXPECT_EQ(task->Type(), kind);

        FireEveryStreamBut(kind);
        EXPECT_EQ(Task(kind).TaskCurrentValue, 0);

        // The function captures the fixture and not the watcher, so it can still fire after the
        // watcher is disposed.
        const auto fire = OwnStream(kind);
        fire();
        fire();
        EXPECT_EQ(Task(kind).TaskCurrentValue, 2);
        EXPECT_EQ(Task(kind).TaskState, DailyTaskState::Started);
        fire();
        EXPECT_EQ(Task(kind).TaskCurrentValue, 3);
        EXPECT_EQ(Task(kind).TaskState, DailyTaskState::Completed);
        // An ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ(updates.size(), 3U);
        EXPECT_EQ(updates.back().TaskState, DailyTaskState::Completed);

        // At the requirement: nothing more, and nothing announced.
        fire();
        EXPECT_EQ(Task(kind).TaskCurrentValue, 3);
        EXPECT_EQ(updates.size(), 3U);

        // Disposed, it listens no more.
        task->Dispose();
        // Puts the task back to Started at 0. Left complete, it would refuse the event anyway, and
        // the check would pass even if the watcher were still listening.
        record.ReadWrite().Tasks.at(kind).TaskState = DailyTaskState::Started;
        record.ReadWrite().Tasks.at(kind).TaskCurrentValue = 0;
        fire();
        EXPECT_EQ(Task(kind).TaskCurrentValue, 0);
        task.reset();
    }
}

TEST_F(DailyTaskKinds, BarrelsCountOnlyWhenATobrinIsInside) {
    GiveTask(DailyTaskType::GetWorkers, 10);
    MakeTask(DailyTaskType::GetWorkers);
    // The payload says whether a worker is inside, and both barrel streams feed the same count:
    // two false events add nothing, two true events add 2.
    barrelsSpawned.OnNext(false);
    mysteryBarrelsSpawned.OnNext(false);
    EXPECT_EQ(Task(DailyTaskType::GetWorkers).TaskCurrentValue, 0);
    barrelsSpawned.OnNext(true);
    mysteryBarrelsSpawned.OnNext(true);
    EXPECT_EQ(Task(DailyTaskType::GetWorkers).TaskCurrentValue, 2);
}

TEST_F(DailyTaskKinds, ActionsAfterTheDaysEndAreNotCountedButJettonsAre) {
    GiveTask(DailyTaskType::MergeWorkers, 10);
    GiveTask(DailyTaskType::GetJettons, 40);
    MakeTask(DailyTaskType::MergeWorkers);
    // The fixture disposes just its own task member, so this second watcher has to be disposed by
    // the test.
    auto jettons = factory->Create(record, DailyTaskType::GetJettons);
    jettons->Initialize();

    // Past the day's end, before the day update.
    SetLocalDay(5, 10);
    // The stored day is still 4 while the clock says 5. Without this state the merge below would
    // be counted, and the test would prove nothing.
    ASSERT_FALSE(time->IsDayValid());
    workersMerged.OnNext(Unit{});
    jettonsGiven.OnNext(BigInteger(7));
    EXPECT_EQ(Task(DailyTaskType::MergeWorkers).TaskCurrentValue, 0);
    EXPECT_EQ(Task(DailyTaskType::GetJettons).TaskCurrentValue, 7);
    jettons->Dispose();
}

// The amount is text so that a payment can exceed every built-in integer type.
struct JettonCase {
    const char* name;
    std::int32_t current;
    std::int32_t requirement;
    const char* amount;
    std::int32_t expected;
    bool expectedCompleted;
};

// Guards the step from BigInteger down to the 32-bit stored value. 4294967296 is 2^32, whose low
// 32 bits are zero, so cutting it before the comparison would add nothing. 30 + 2147483640 =
// 2147483670 is past the int32 maximum of 2147483647 and has to stop at the requirement instead of
// wrapping negative.
TEST_F(DailyTaskKinds, JettonPaymentsAddAsBigIntegersAndStopAtTheRequirement) {
    const JettonCase cases[] = {
        {"a small payment adds", 30, 40, "5", 35, false},
        {"a payment past the requirement stops at it", 30, 40, "50", 40, true},
        {"a payment beyond 32 bits completes the task", 30, 40, "4294967296", 40, true},
        {"a payment near the 32-bit limit does not wrap", 30, 2147483647, "2147483640", 2147483647, true},
        {"a huge payment completes the task", 0, 40, "123456789012345678901234567890", 40, true},
        {"a payment of nothing changes nothing", 30, 40, "0", 30, false},
        {"a negative payment changes nothing", 30, 40, "-20", 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record.ReadWrite().Tasks.clear();
        updates.clear();
        GiveTask(DailyTaskType::GetJettons, c.requirement, c.current);
        MakeTask(DailyTaskType::GetJettons);
        jettonsGiven.OnNext(BigInteger::Parse(c.amount));
        EXPECT_EQ(Task(DailyTaskType::GetJettons).TaskCurrentValue, c.expected);
        EXPECT_EQ(Task(DailyTaskType::GetJettons).TaskState == DailyTaskState::Completed,
                  c.expectedCompleted);
        // An update is announced only when the stored value changed, so payments of zero or less
        // stay silent.
        EXPECT_EQ(updates.size(), c.expected != c.current ? 1U : 0U);
        task->Dispose();
        task.reset();
    }
}

TEST_F(DailyTaskKinds, EnterGameCountsTheRunThatMadeTheTaskAndEachLaterLogin) {
    GiveTask(DailyTaskType::EnterGame, 3);
    // A login count of 12 must add one and not twelve: the watcher notes the count it saw in
    // PreviousValue and adds a single step when the count differs. That note lives in the record,
    // so it survives the watcher being disposed and made again.
    statistics.ReadWrite().LoginCount = 12;

    // The run in which the day's set is made counts one.
    MakeTask(DailyTaskType::EnterGame);
    EXPECT_EQ(Task(DailyTaskType::EnterGame).TaskCurrentValue, 1);
    EXPECT_EQ(Task(DailyTaskType::EnterGame).PreviousValue, 12);

    // A scene reload without a new login adds nothing.
    task->Dispose();
    MakeTask(DailyTaskType::EnterGame);
    EXPECT_EQ(Task(DailyTaskType::EnterGame).TaskCurrentValue, 1);

    // The next launch raised the login count.
    task->Dispose();
    statistics.ReadWrite().LoginCount = 13;
    MakeTask(DailyTaskType::EnterGame);
    EXPECT_EQ(Task(DailyTaskType::EnterGame).TaskCurrentValue, 2);
    EXPECT_EQ(Task(DailyTaskType::EnterGame).PreviousValue, 13);
    // Three watchers were initialised, but the reload announced nothing, which leaves two updates.
    EXPECT_EQ(updates.size(), 2U);
}

TEST_F(DailyTaskKinds, UnknownKindGetsAWatcherThatCountsNothing) {
    // A value outside the known kinds, as a stored record might hold. The factory logs it and
    // still returns a usable watcher, so callers need no null check.
    const auto unknown = static_cast<DailyTaskType>(42);
    task = factory->Create(record, unknown);
    EXPECT_TRUE(log.Contains("DailyTasksFactory Unknown daily task type 42"));
    EXPECT_EQ(task->Type(), DailyTaskType::OpenChests);
    task->Initialize();
    // No stream belongs to the unknown type, so this fires all of them, including the chest stream
    // of the fallback watcher. The record has to stay empty: an event must not create a task.
    FireEveryStreamBut(unknown);
    EXPECT_TRUE(Data().Tasks.empty());
}

TEST_F(DailyTaskKinds, KindWithoutTodaysTaskLogsAndChangesNothing) {
    // The record holds a different kind from the one watched, so the chest event finds no entry.
    // It has to log, and neither add an entry nor touch the other task.
    GiveTask(DailyTaskType::MergeWorkers, 3);
    MakeTask(DailyTaskType::OpenChests);
    chestsOpened.OnNext(Unit{});
    EXPECT_TRUE(log.Contains("DailyTaskBase> Error incrementing current value. No task of type: OpenChests"));
    EXPECT_EQ(Task(DailyTaskType::MergeWorkers).TaskCurrentValue, 0);
    EXPECT_TRUE(updates.empty());
}

TEST_F(DailyTaskKinds, FactoryMakesOneWatcherPerTaskInTheRecordsOrder) {
    // The watchers come back in the order the tasks were inserted, so the record's container must
    // keep insertion order and the factory must not sort.
    GiveTask(DailyTaskType::BreakObstacles, 3);
    GiveTask(DailyTaskType::GetWorkers, 3);
    GiveTask(DailyTaskType::EnterGame, 3);
    const auto tasks = factory->Create(record);
    ASSERT_EQ(tasks.size(), 3U);
    EXPECT_EQ(tasks[0]->Type(), DailyTaskType::BreakObstacles);
    EXPECT_EQ(tasks[1]->Type(), DailyTaskType::GetWorkers);
    EXPECT_EQ(tasks[2]->Type(), DailyTaskType::EnterGame);
}

}  // namespace
}  // namespace tobrins::meta::dailytasks
