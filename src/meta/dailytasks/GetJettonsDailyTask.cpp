#include "meta/dailytasks/GetJettonsDailyTask.h"

#include <utility>

namespace tobrins::meta::dailytasks {

GetJettonsDailyTask::GetJettonsDailyTask(TasksData& tasksData,
                                         platform::reactive::Observable<BigInteger> jettonsGiven,
                                         const DailyTasksTimeService& time)
    : DailyTaskBase(tasksData, time), jettonsGiven_(std::move(jettonsGiven)) {}

void GetJettonsDailyTask::Initialize() {
    Disposables().Add(
        jettonsGiven_.Subscribe([this](const BigInteger& amount) { HandleRewardReceived(amount); }));
}

void GetJettonsDailyTask::HandleRewardReceived(const BigInteger& amount) {
    const auto* task = FindTask();
    if (task == nullptr || amount.Sign() <= 0) {
        return;
    }
    // Added as big integers and held at the requirement, so a payment of any size completes the
    // task rather than wrapping round.
    const BigInteger sum = BigInteger(task->TaskCurrentValue) + amount;
    const BigInteger requirement(task->TaskRequirementValue);
    TryUpdateCurrentValue(sum < requirement ? sum.ToInt32() : task->TaskRequirementValue);
}

}  // namespace tobrins::meta::dailytasks
