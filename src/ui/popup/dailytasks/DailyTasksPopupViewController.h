#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/ContentConfig.h"
#include "config/DailyTaskType.h"
#include "config/RewardViewInfoService.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/dailytasks/DailyTasksPopupController.h"
#include "ui/popup/dailytasks/DailyTasksViewData.h"
#include "userdata/DailyTaskItemData.h"
// Complete here: the record proxy reads through the record's own read-only view, which a
// declaration alone would not name.
#include "userdata/DailyTasksData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::analytics {
class IDailyTasksEvents;
}
namespace tobrins::config {
class HammerRewardsConfig;
}
namespace tobrins::platform::input {
class PointerDevice;
}
namespace tobrins::userdata {
class IHammerResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::dailytasks {

class DailyTasksPopupProvider;

// The daily tasks popup for one opening: pays the tasks of an ended day first, fills the popup
// from the day's record, the clock and the hammers, claims a task on its button (or, when the mode
// may not pay its reward, shows why not), flies the paid hammers to the bar and, when a weekly
// reward has become due, plays it and has it paid. It lives as long as its popup.
class DailyTasksPopupViewController final
    : public DailyTasksPopupController,
      public std::enable_shared_from_this<DailyTasksPopupViewController> {
public:
    using Unit = platform::reactive::Unit;

    // What the popup reads and asks of the daily tasks; the scene binds them to its services.
    struct Services {
        PopupController* Popups = nullptr;
        userdata::IUserDataProxy<userdata::DailyTasksData>* TasksData = nullptr;
        userdata::IHammerResourceProvider* Hammers = nullptr;
        // The weekly hammer rewards by week; none while the config is missing.
        std::function<const config::HammerRewardsConfig*()> HammerRewards;
        std::function<config::RewardViewInfoService::ViewData(const config::ContentConfig&)> RewardView;
        // Whether the current mode may pay a task's standard reward.
        std::function<bool(const config::ContentConfig&)> CanClaimReward;
        // The task day (1 to 7) and the seconds to the next one.
        std::function<std::int32_t()> Day;
        std::function<std::int64_t()> SecondsUntilNextDay;
        std::function<platform::task::Task<>(config::DailyTaskType)> TryClaimContent;
        std::function<platform::task::Task<>()> GiveRewardsFromPreviousDayIfRequired;
        std::function<void()> GiveHammerReward;
        std::function<bool()> IsHammerRewardAvailableForCollection;
        std::function<void()> UpdateIsFlipAnimationPlayed;
        std::function<void()> CompleteIntroTutorial;
        platform::reactive::Observable<Unit> TaskDataUpdated;
        platform::reactive::Observable<userdata::DailyTaskItemData> TaskHammerRewardCollected;
        platform::reactive::Observable<Unit> RewardsForPreviousDaysAreGiven;
        analytics::IDailyTasksEvents* Events = nullptr;
        // Where the presses that close the popup's bubbles come from.
        platform::input::PointerDevice* Pointer = nullptr;
    };

    explicit DailyTasksPopupViewController(Services services);
    ~DailyTasksPopupViewController() override;
    DailyTasksPopupViewController(const DailyTasksPopupViewController&) = delete;
    DailyTasksPopupViewController& operator=(const DailyTasksPopupViewController&) = delete;

    // Completes once the popup is open, the ended day paid and the popup filled (not when it closes).
    platform::task::Task<> Show() override;

    DailyTasksPopupProvider* View() const { return view_.Get(); }
    DailyTasksViewData CreateViewModel() const;
    DailyTasksHammersViewData CreateHammersViewModel() const;
    void UpdatePopupViewModel();
    platform::task::Task<> HandleClaimClicked(config::DailyTaskType type);
    platform::task::Task<> OnHummerChanged(userdata::DailyTaskItemData task);

private:
    void ShowInfoPopup();
    void OnInfoButtonClicked(const std::string& chestId);
    config::RewardViewInfoService::ViewData RewardView(const config::ContentConfig& reward) const;
    bool CanClaim(const std::optional<config::ContentConfig>& reward) const;

    Services services_;
    platform::ui::ComponentRef<DailyTasksPopupProvider> view_;
};

}  // namespace tobrins::ui::popup::dailytasks
