/*
 * Builds the day's task records from the config, runs task objects over them and moves a record
 * through its claim: Completed, then OnlyStandardRewardCollected, then AllRewardsCollected. The
 * stored record is the shared state, and payments are decided from it rather than from the task
 * objects. Activation fills an empty record, pays hammers left over from a half-finished claim,
 * creates the task objects and only then listens for day changes. The catch-up of a past day holds
 * the clock's per-second check while it claims, then lets the clock move on, which leads back into
 * OnNextDay.
 */
#include "meta/dailytasks/DailyTasksService.h"

#include <optional>
#include <string>
#include <utility>

#include "meta/dailytasks/ContentConfigExtensions.h"
#include "meta/dailytasks/DailyTaskTypeNames.h"
#include "meta/dailytasks/DailyTasksFactory.h"
#include "meta/dailytasks/DailyTasksHammersService.h"
#include "meta/dailytasks/DailyTasksTimeService.h"
#include "meta/dailytasks/DailyTasksUnlockService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::dailytasks {
namespace {

using userdata::DailyTaskItemData;
using userdata::DailyTaskState;

// Clears the claiming flag however the claim ends.
class DailyTasksClaimGuard {
public:
    explicit DailyTasksClaimGuard(bool& flag) : flag_(&flag) { *flag_ = true; }
    ~DailyTasksClaimGuard() { *flag_ = false; }
    DailyTasksClaimGuard(const DailyTasksClaimGuard&) = delete;
    DailyTasksClaimGuard& operator=(const DailyTasksClaimGuard&) = delete;

private:
    bool* flag_;
};

// A task without a standard reward passes, since only its hammers are to be paid and the mode
// check applies to the standard reward alone.
bool CanClaimTaskReward(const DailyTaskItemData& task) {
    return !task.Reward.has_value() || ContentConfigExtensions::CanClaimDailyTasksReward(*task.Reward);
}

}  // namespace

DailyTasksService::DailyTasksService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

DailyTasksService::~DailyTasksService() {
    ClearTasks();
}

const userdata::DailyTasksData::ReadOnly& DailyTasksService::DailyTasksDataReadOnly() const {
    return deps_.tasksData->ReadOnly();
}

// Returns copies, so a caller can claim the tasks one by one while the record changes underneath.
std::vector<DailyTaskItemData> DailyTasksService::CompletedTasks() const {
    std::vector<DailyTaskItemData> completed;
    for (const auto& [type, task] : DailyTasksDataReadOnly().Tasks()) {
        (void)type;
        if (task.TaskState == DailyTaskState::Completed) {
            completed.push_back(task);
        }
    }
    return completed;
}

// A null hammers service gives false, which lets callers use deps_.hammers without a further check
// once this returned true.
bool DailyTasksService::IsHammerRewardAvailableForCollection() const {
    return deps_.hammers != nullptr && deps_.hammers->IsRewardAvailableForCollection();
}

void DailyTasksService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    if (!deps_.unlock->IsMechanicsLocked()) {
        Activate();
        return;
    }
    // The subscription is needed only while locked; should the event come more than once,
    // isActivated_ makes the later calls of Activate do nothing.
    disposable.Add(deps_.unlock->Unlocked().Subscribe([this] { Activate(); }));
}

void DailyTasksService::Unsubscribe() {
    activeSubscriptions_.Clear();
    ClearTasks();
    hammerPayouts_.clear();
    // Lets a later Subscribe activate the service anew; with the flag left set, Activate would
    // return at once and no tasks would be created.
    isActivated_ = false;
}

void DailyTasksService::Activate() {
    if (isActivated_) {
        return;
    }
    isActivated_ = true;
    if (DailyTasksDataReadOnly().Tasks().empty()) {
        // Reading the time stores the first day and week when none was stored.
        UpdateTasksData(deps_.time->DailyTasksTime());
    }
    GiveNotCollectedHammerRewards();
    CreateTasks();
    // Subscribed last on purpose: reading the time above can itself announce a first day, and a
    // listener already in place would build the same set a second time.
    activeSubscriptions_.Add(
        deps_.time->NextDay().Subscribe([this](const dailytasks::DailyTasksTime& time) { OnNextDay(time); }));
}

void DailyTasksService::OnNextDay(const dailytasks::DailyTasksTime& time) {
    UpdateTasksData(time);
    CreateTasks();
}

// Replaces the stored set with the config entries of the given week and day; week 2, day 3 takes
// the entries of week 2 whose Day is 3. The new set is gathered in a local map first, so a missing
// week or an empty day leaves the stored tasks as they were, with no save and no event.
void DailyTasksService::UpdateTasksData(const dailytasks::DailyTasksTime& time) {
    const auto& config = deps_.tasksConfig();
    const auto week = config.find(time.Week);
    if (week == config.end()) {
        platform::log::Logger::Error("DailyTasksService> No config for weekId: {}", time.Week);
        return;
    }
    userdata::DailyTasksData::TaskMap tasks;
    for (const auto& item : week->second) {
        if (item.Day != time.Day) {
            continue;
        }
        if (tasks.find(item.TaskType) != tasks.end()) {
            // The day's tasks are one per kind: the first entry of a kind holds.
            platform::log::Logger::Error(
                "DailyTasksService> The day lists one kind twice, the later entry is left out. Week: {}, "
                "day: {}, kind: {}",
                time.Week, time.Day, DailyTaskTypeName(item.TaskType));
            continue;
        }
        DailyTaskItemData task;
        task.TaskType = item.TaskType;
        task.TaskRequirementValue = item.TaskValue;
        task.TaskCurrentValue = 0;
        task.PreviousValue = 0;
        task.TaskState = DailyTaskState::Started;
        task.HammerRewardAmount = item.HammerRewardAmount;
        task.Reward = item.Reward;
        task.IsFlipAnimationPlayed = false;
        tasks.insert_or_assign(item.TaskType, std::move(task));
    }
    if (tasks.empty()) {
        platform::log::Logger::Error("DailyTasksService> No config for dayId: {}", time.Day);
        return;
    }
    // The old tasks and their progress go with this assignment. Both callers run CreateTasks
    // afterwards, so the event below reaches its listeners before the task objects of the new set
    // exist.
    deps_.tasksData->ReadWrite().Tasks = std::move(tasks);
    deps_.tasksData->RequestSave();
    taskDataUpdated_.OnNext(Unit{});
}

// Any earlier task objects are disposed first, so that two generations never watch the same
// record.
void DailyTasksService::CreateTasks() {
    ClearTasks();
    tasks_ = deps_.factory->Create(*deps_.tasksData);
    for (const auto& task : tasks_) {
        // The forwarding is set up before Initialize, so a change that a task reports while
        // starting up also reaches TaskUpdated. It is tied to the task's own disposables and not
        // to those of the service.
        task->Disposables().Add(task->TaskUpdated().Subscribe(
            [this](const DailyTaskItemData& updated) { taskUpdated_.OnNext(updated); }));
        task->Initialize();
    }
}

// The list is moved out and tasks_ emptied before the first Dispose, so code that Dispose leads
// back into this service finds no half-disposed tasks. On an empty list nothing happens, which
// allows repeated calls.
void DailyTasksService::ClearTasks() {
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (const auto& task : tasks) {
        task->Dispose();
    }
}

// Finishes claims that ended between their two payments: the standard reward is marked as
// collected, the hammers are not. The tasks are copied out first because each payment writes to
// the record and notifies listeners, which must not happen while its map is being walked.
void DailyTasksService::GiveNotCollectedHammerRewards() {
    std::vector<DailyTaskItemData> halfClaimed;
    for (const auto& [type, task] : DailyTasksDataReadOnly().Tasks()) {
        (void)type;
        if (task.TaskState == DailyTaskState::OnlyStandardRewardCollected) {
            halfClaimed.push_back(task);
        }
    }
    for (const auto& task : halfClaimed) {
        GiveDailyTaskHammerReward(task);
    }
}

platform::task::Task<> DailyTasksService::TryClaimContent(userdata::DailyTaskType type) {
    const auto& tasks = DailyTasksDataReadOnly().Tasks();
    const auto found = tasks.find(type);
    if (found == tasks.end()) {
        std::vector<userdata::DailyTaskType> present;
        for (const auto& [presentType, task] : tasks) {
            (void)task;
            present.push_back(presentType);
        }
        platform::log::Logger::Error(
            "DailyTasksService> Trying to claim missing task. Task type: {}. Tasks: {}",
            DailyTaskTypeName(type), DailyTaskTypeNames(present));
        co_return;
    }
    // Passes a copy, because the found entry belongs to the record's map and the claim can outlast
    // it while a popup is shown.
    co_await TryClaimContent(DailyTaskItemData(found->second));
}

platform::task::Task<> DailyTasksService::TryClaimContent(DailyTaskItemData task) {
    if (isClaiming_) {
        co_return;
    }
    // Only a completed task is claimed, and only once: a task already paid pays nothing more.
    const auto& tasks = DailyTasksDataReadOnly().Tasks();
    // The state of the passed task is not relied on, as it may be a copy taken earlier; the record
    // decides whether the claim is still open.
    const auto found = tasks.find(task.TaskType);
    if (found == tasks.end() || found->second.TaskState != DailyTaskState::Completed) {
        platform::log::Logger::Warning(
            "DailyTasksService> Task is not completed, nothing to claim. Task type: {}",
            DailyTaskTypeName(task.TaskType));
        co_return;
    }
    // A reward the current mode may not pay refuses the whole claim: the task stays completed and
    // is claimed, hammers and all, where the reward can be paid.
    if (!CanClaimTaskReward(found->second)) {
        platform::log::Logger::Error("DailyTasksService> Reward can be claimed only in main mode.");
        co_return;
    }
    // From here on the stored values count, so the reward and hammers paid are those of the record
    // at this moment.
    task = found->second;
    // Stands after the refusals above, so a claim turned away because another one runs does not
    // clear that one's flag. As a local of the coroutine it is also released when a popup throws.
    DailyTasksClaimGuard guard(isClaiming_);
    // If this throws, the hammers stay unpaid and the task remains at OnlyStandardRewardCollected,
    // the state that GiveNotCollectedHammerRewards picks up at the next activation.
    co_await GiveDailyTaskStandardReward(task);
    GiveDailyTaskHammerReward(task);
    contentClaimed_.OnNext(Unit{});
}

// The state moves on before the payment, so a repeated claim fails the check for Completed and
// cannot pay the reward twice. The task is taken by value because a coroutine keeps its parameters
// across a suspension, while a reference could outlive its target.
platform::task::Task<> DailyTasksService::GiveDailyTaskStandardReward(DailyTaskItemData task) {
    auto& record = deps_.tasksData->ReadWrite();
    const auto found = record.Tasks.find(task.TaskType);
    if (found != record.Tasks.end()) {
        found->second.TaskState = DailyTaskState::OnlyStandardRewardCollected;
    }
    deps_.tasksData->RequestSave();
    if (!task.Reward.has_value() || !deps_.giveReward) {
        co_return;
    }
    co_await deps_.giveReward(*task.Reward);
}

void DailyTasksService::GiveDailyTaskHammerReward(const DailyTaskItemData& task) {
    if (deps_.resourceGiver != nullptr) {
        userdata::ResourceGiverData hammers;
        hammers.Amount = task.HammerRewardAmount;
        hammers.Source = RewardSource;
        hammers.IsWithSound = true;
        deps_.resourceGiver->GiveHammer(hammers);
    }
    auto& record = deps_.tasksData->ReadWrite();
    const auto found = record.Tasks.find(task.TaskType);
    if (found == record.Tasks.end()) {
        return;
    }
    found->second.TaskState = DailyTaskState::AllRewardsCollected;
    // Listeners get a copy, so they may change the record while handling the event.
    const DailyTaskItemData collected = found->second;
    deps_.tasksData->RequestSave();
    taskHammerRewardCollected_.OnNext(collected);
}

platform::task::Task<> DailyTasksService::GiveRewardsFromPreviousDayIfRequired() {
    std::vector<DailyTaskItemData> toClaim;
    // While the stored day is still running, its completed tasks are left for an ordinary claim;
    // only the hammer rewards below are then paid.
    if (!deps_.time->IsDayValid()) {
        for (const auto& task : CompletedTasks()) {
            if (CanClaimTaskReward(task)) {
                toClaim.push_back(task);
            }
        }
    }
    // Once the last completed task is claimed, nothing holds the stored day any more, and a tick
    // during its popup would swap the task set in the middle of the catch-up.
    deps_.time->SetActive(false);
    try {
        for (auto& task : toClaim) {
            co_await TryClaimContent(std::move(task));
        }
        // Asked after the claims, since their hammers can reach a further threshold, and before
        // the clock moves on, since a new week sets the hammers back.
        if (IsHammerRewardAvailableForCollection()) {
            auto payouts = deps_.hammers->GiveHammerRewardsIfRequired();
            for (auto popup = payouts.Next(); popup.has_value(); popup = payouts.Next()) {
                co_await std::move(*popup);
            }
            rewardsForPreviousDaysAreGiven_.OnNext(Unit{});
        }
    } catch (...) {
        // The check must be running again on failure too, or the day would stop changing; the next
        // tick then does the update that is skipped here.
        deps_.time->SetActive(true);
        throw;
    }
    deps_.time->SetActive(true);
    // The stored day stays if a task the mode may not pay is still completed, because the clock
    // waits for its claim.
    deps_.time->UpdateTimeIfRequired();
}

void DailyTasksService::GiveHammerReward() {
    // Finished payouts are removed here as new ones come in; otherwise they would pile up until
    // Unsubscribe.
    std::erase_if(hammerPayouts_, [](const platform::task::Task<>& payout) { return payout.IsCompleted(); });
    hammerPayouts_.push_back(GiveHammerRewardAsync());
}

platform::task::Task<> DailyTasksService::GiveHammerRewardAsync() {
    if (deps_.hammers == nullptr) {
        co_return;
    }
    std::vector<platform::task::Task<>> popups;
    {
        // Every due reward is paid, and the index moved on, before any popup shows.
        auto payouts = deps_.hammers->GiveHammerRewardsIfRequired();
        // Unlike the catch-up, this collects the popups without awaiting them. With two rewards
        // due, Next is called three times, and the last call returns nothing.
        for (auto popup = payouts.Next(); popup.has_value(); popup = payouts.Next()) {
            popups.push_back(std::move(*popup));
        }
    }
    co_await platform::task::WhenAll(std::move(popups));
}

// Looks through the read-only view first, so the record is opened for writing only when at least
// one mark has to be set.
void DailyTasksService::UpdateIsFlipAnimationPlayed() {
    bool anyToMark = false;
    for (const auto& [type, task] : DailyTasksDataReadOnly().Tasks()) {
        (void)type;
        anyToMark = anyToMark || (task.TaskState == DailyTaskState::Completed && !task.IsFlipAnimationPlayed);
    }
    if (!anyToMark) {
        return;
    }
    for (auto& [type, task] : deps_.tasksData->ReadWrite().Tasks) {
        (void)type;
        if (task.TaskState == DailyTaskState::Completed) {
            task.IsFlipAnimationPlayed = true;
        }
    }
}

void DailyTasksService::CompleteIntroTutorial() {
    deps_.tasksData->ReadWrite().InfoShown = true;
    deps_.tasksData->RequestSave();
}

}  // namespace tobrins::meta::dailytasks
