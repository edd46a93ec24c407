#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksViewData.h"

namespace tobrins::platform::engine::animation {
class Animator;
}
namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::ui::popup::dailytasks {

class DailyTaskPanelView;
class DailyTasksCalendarView;
class DailyTasksHammersView;

// The daily tasks popup: the day out of seven and the time to the next day, the weekly hammer
// bar, and one panel per task of the day in a scrolled list, completed ones first.
//
//   Content
//     CloseButton, Header, InfoButton, Calendar (DailyTasksCalendarView)
//     DayText, Countdown (TimeView)
//     Scroll/Viewport/Tasks      the panels
//     Hammers                    DailyTasksHammersView
//     CantClaimTooltip           shown over a panel whose reward the mode cannot pay
//     HammersFlight              ResourceMovementAnimation of the hammers to the bar
//     Templates/Panel            an inactive DailyTaskPanelView
class DailyTasksPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "DailyTasksPopupProvider";
    static constexpr std::string_view TemplateKey = "DailyTasksPopup";
    static constexpr std::string_view FlightState = "HammersAppear";
    static constexpr std::string_view HammerRewardTrigger = "StartAnimation";
    static constexpr std::int32_t DaysInWeek = 7;
    static constexpr float RowSpacing = 16.0f;

    static void Build(platform::engine::GameObject& root);

    DailyTasksPopupProvider();
    DailyTasksPopupProvider(const DailyTasksPopupProvider&) = delete;
    DailyTasksPopupProvider& operator=(const DailyTasksPopupProvider&) = delete;
    ~DailyTasksPopupProvider() override;

    platform::reactive::Observable<config::DailyTaskType> ClaimClicked() const {
        return claimClicked_.AsObservable();
    }
    // Chest ids of the hammer bar's and the panels' reward-info clicks.
    platform::reactive::Observable<std::string> InfoButtonClicked() const;
    platform::reactive::Observable<platform::reactive::Unit> PopupInfoClicked() const;

    void SetDependencies(platform::input::PointerDevice* pointer);
    void UpdatePopup(const DailyTasksViewData& data);
    // Hammers fly from the last claimed panel to the bar, which runs up by them.
    platform::task::Task<> UpdateHummerProgress(std::int32_t hammers);
    platform::task::Task<> PlayHammerRewardAnimation();
    void ShowCantClaimTaskRewardTooltip(config::DailyTaskType type);
    void HideCantClaimTaskRewardTooltip();

    DailyTasksHammersView* Hammers() const;
    DailyTasksCalendarView* Calendar() const;
    // The panels in the order shown.
    std::vector<DailyTaskPanelView*> Panels() const;
    DailyTaskPanelView* Panel(config::DailyTaskType type) const;
    bool IsTooltipShown() const;
    platform::engine::animation::Animator& HammerRewardAnimator();

    float CantClaimTaskRewardTooltipOffsetY = 131.0f;
    double CantClaimTaskRewardTooltipHideDelay = 2.0;
    double DelayBeforeStartingHammerAnimations = 0.5;
    double HammerRewardIconAnimationDuration = 1.2;
    // How far the due reward swells at the height of that animation.
    static constexpr float HammerRewardPulseScale = 1.35f;

protected:
    void PopupAwake() override;
    void OnDestroy() override;

private:
    static std::int32_t OrderKey(const DailyTaskPanelViewData& panel);
    void OnClaimClicked(config::DailyTaskType type);
    platform::task::Task<> HideCantClaimTaskRewardTooltipWithDelay(platform::task::CancellationToken token);
    void HandleScrolled();

    std::map<config::DailyTaskType, platform::ui::ComponentRef<DailyTaskPanelView>> panels_;
    std::optional<platform::engine::Vector3> lastClaimedPosition_;
    platform::reactive::Subject<config::DailyTaskType> claimClicked_;
    platform::reactive::Subject<std::string> infoClicked_;
    std::optional<platform::task::CancellationTokenSource> tooltipTimer_;
    std::unique_ptr<platform::engine::animation::Animator> hammerRewardAnimator_;
    // The due weekly reward swelling and settling back while its animation plays.
    platform::engine::tween::Sequence hammerRewardPulse_;
};

}  // namespace tobrins::ui::popup::dailytasks
