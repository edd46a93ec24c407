#pragma once

namespace tobrins::ui::popup::rewards {

// Marks the popup views that present received rewards.
class IRewardPopup {
public:
    virtual ~IRewardPopup() = default;

protected:
    IRewardPopup() = default;
    IRewardPopup(const IRewardPopup&) = default;
    IRewardPopup& operator=(const IRewardPopup&) = default;
};

}  // namespace tobrins::ui::popup::rewards
