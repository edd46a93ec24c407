#pragma once

#include "meta/dailytasks/DailyTaskBase.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::meta::dailytasks {

// Adds the amount of each jetton payment, up to the requirement. A payment after the day's end and
// before the day update still counts for the stored day's task.
class GetJettonsDailyTask final : public DailyTaskBase {
public:
    using BigInteger = platform::numeric::BigInteger;

    GetJettonsDailyTask(TasksData& tasksData, platform::reactive::Observable<BigInteger> jettonsGiven,
                        const DailyTasksTimeService& time);

    userdata::DailyTaskType Type() const override { return userdata::DailyTaskType::GetJettons; }
    void Initialize() override;

private:
    void HandleRewardReceived(const BigInteger& amount);

    platform::reactive::Observable<BigInteger> jettonsGiven_;
};

}  // namespace tobrins::meta::dailytasks
