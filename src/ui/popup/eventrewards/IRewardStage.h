#pragma once

namespace tobrins::ui::popup::eventrewards {

// One page of the event rewards popup, already paid; the popup tells the kinds apart by their
// exact class (RewardStage, ChestRewardStage).
class IRewardStage {
public:
    virtual ~IRewardStage() = default;

protected:
    IRewardStage() = default;
    IRewardStage(const IRewardStage&) = default;
    IRewardStage& operator=(const IRewardStage&) = default;
};

}  // namespace tobrins::ui::popup::eventrewards
