#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/UniversalRewardType.h"
#include "meta/cones/ConesProgressbarViewData.h"
#include "meta/cones/ConesRewardState.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Color.h"
#include "ui/common/ProgressBarRewardView.h"

namespace tobrins::ui::popup::cones {

// One row of the cones reward list: the reward's picture and count, its number badge, the claim
// button while it waits, the lock while it is not reached, and the claimed marks.
//
//   Number            ConesScrollElementNumber
//   Checkmark         ConesCheckmarkElement
//   OutlinePremium    shown for a claimed reward (and a claimable premium one)
//   Lock              shown while the reward is not reached
//   ChestInfoButton   asks for the contents of the row's query id (chest rows only)
//   ClaimButton       claims the reward
//   TimeText          a time potion's duration
//   ChestContainer/Chest, Icon, Count   the picture and count of the base view
class ConesScrollElement : public common::ProgressBarRewardView {
public:
    static constexpr float Height = 190.0f;

    static ConesScrollElement& Build(platform::engine::GameObject& parent);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    platform::ui::Color PremiumColor{1.0f, 0.85f, 0.3f, 1.0f};
    platform::ui::Color BasicColor{1.0f, 1.0f, 1.0f, 1.0f};

    void SetData(const meta::cones::ConesRewardViewData& data);

    // Each claim click: the row's reward number.
    platform::reactive::Observable<std::int32_t> ClaimRewardStream() const;
    // Each chest-info click: the row's query id (empty before any data).
    platform::reactive::Observable<std::string> OpenChestInfoStream() const;

    meta::cones::ConesRewardState State = meta::cones::ConesRewardState::NotClaimed;
    // Gem without data.
    config::UniversalRewardType Type() const;
    bool PremiumState() const;
    const std::optional<meta::cones::ConesRewardViewData>& Data() const { return data_; }

private:
    void SetReward(const meta::cones::ConesRewardViewData& data);

    std::optional<meta::cones::ConesRewardViewData> data_;
};

}  // namespace tobrins::ui::popup::cones
