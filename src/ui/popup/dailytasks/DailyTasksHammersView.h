#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "ui/popup/dailytasks/DailyTasksBubbleToggle.h"
#include "ui/popup/dailytasks/DailyTasksViewData.h"

namespace tobrins::platform::engine::animation {
class Animator;
}
namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::ui::popup::dailytasks {

class DailyTasksWeekRewardBubbleView;

// The weekly hammer bar: the hammers towards the next weekly reward, which reward of the week it
// is, that reward, and a button that opens the bubble with the week's last reward.
//
//   HammersButton     toggles WeekRewardBubble
//   HammersIcon       where hammer flights land; plays "GetHammer"
//   HammersProgress   (hammers, threshold)
//   RewardsProgress   (reward number, 7)
//   ProgressBar       Background, Fill (SlicedFilledImage)
//   Reward            BasicRewardView of the next reward; WeekRewardClaimedIcon in its place once
//                     the week is done
//   LockBubble        the reached reward the mode cannot pay
//   WeekRewardBubble  DailyTasksWeekRewardBubbleView
class DailyTasksHammersView : public platform::engine::Behaviour {
public:
    using ViewData = DailyTasksHammersViewData;
    static constexpr std::string_view GetHammerTrigger = "GetHammer";
    static constexpr std::int32_t WeekRewardsCount = 7;

    static DailyTasksHammersView& Build(platform::engine::GameObject& parent, const char* name);
    DailyTasksHammersView();
    DailyTasksHammersView(const DailyTasksHammersView& other);
    DailyTasksHammersView& operator=(const DailyTasksHammersView&) = delete;
    ~DailyTasksHammersView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    const std::optional<ViewData>& Value() const { return value_; }
    void SetValue(const ViewData& value);
    platform::engine::Vector3 HammersIconPosition() const;
    // The next reward's info clicks merged with the week bubble's: a chest id.
    platform::reactive::Observable<std::string> InfoButtonClick() const;
    // Runs the bar from its fill to the stored progress plus the hammers, the count with it (the
    // count may pass the threshold), and plays the icon's "GetHammer"; fire and forget.
    void AnimateProgressBar(float hammers);
    // Where the presses that close the week bubble come from.
    void SetDependencies(platform::input::PointerDevice* pointer);

    DailyTasksWeekRewardBubbleView* WeekRewardBubble() const;
    DailyTasksBubbleToggle& BubbleToggle() { return bubble_; }
    float FillAmount() const;
    platform::engine::animation::Animator& IconAnimator();

    double ProgressBarAnimationDuration = 1.0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    // Whether a screen point lies outside the week bubble; a point that does not map counts as inside.
    bool IsOutsideWeekBubble(platform::ui::Vector2 screenPoint) const;
    void SetFill(float value);
    void SetHammersText(std::int32_t hammers, std::int32_t threshold);
    platform::task::Task<> RunProgressBar(double from, double to);

    bool bound_ = false;
    std::optional<ViewData> value_;
    DailyTasksBubbleToggle bubble_;
    std::unique_ptr<platform::engine::animation::Animator> iconAnimator_;
};

}  // namespace tobrins::ui::popup::dailytasks
