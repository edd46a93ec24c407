/*
 * Coordinates one opening of the daily tasks popup, turning the task record, hammers and clock
 * into view data and user actions into service calls. Show opens the view, settles the previous
 * day, fills the panels and only then subscribes, so later events reach a popup already filled.
 * Refreshes all go through UpdatePopupViewModel, which rebuilds the whole view data rather than
 * patching it. Subscriptions capture a plain this, which stays valid because the popup's
 * disposables hold a shared pointer to the controller. After a wait the code looks at view_ again
 * before touching the popup, as it may have closed meanwhile.
 */
#include "ui/popup/dailytasks/DailyTasksPopupViewController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "analytics/IDailyTasksEvents.h"
#include "common/ExceptionExtensions.h"
#include "config/HammerRewardsConfig.h"
#include "config/HammersRewardConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/OperationCanceledException.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupController.h"
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"
#include "userdata/DailyTasksData.h"
#include "userdata/HammerResource.h"
#include "userdata/IHammerResourceProvider.h"

namespace tobrins::ui::popup::dailytasks {

namespace {

// Starts an asynchronous action from a plain callback that cannot await it; nobody receives its
// completion.
template <typename Action>
void DailyTasksStart(Action action) {
    // The action travels as a parameter, not a capture: a coroutine keeps its parameters in its
    // own frame, while this temporary lambda and its captures die at the end of the statement,
    // possibly before the task finishes.
    [](Action run) -> platform::task::Task<> { co_await run(); }(std::move(action)).Forget();
}

// The hammers as the bar counts them: a count past 32 bits fills every bar.
std::int32_t DailyTasksHammersCount(const platform::numeric::BigInteger& value) {
    if (value.FitsInt32()) {
        return value.ToInt32();
    }
    // Only values outside the 32-bit range get here: 5,000,000,000 becomes 2,147,483,647 and
    // -5,000,000,000 becomes 0. A small negative such as -3 passes through the branch above
    // unchanged.
    return value.Sign() < 0 ? 0 : std::numeric_limits<std::int32_t>::max();
}

}  // namespace

DailyTasksPopupViewController::DailyTasksPopupViewController(Services services)
    : services_(std::move(services)) {}

DailyTasksPopupViewController::~DailyTasksPopupViewController() = default;

// Gives empty view data when no reward callback is bound, so callers need no check of their own.
config::RewardViewInfoService::ViewData DailyTasksPopupViewController::RewardView(
    const config::ContentConfig& reward) const {
    return services_.RewardView ? services_.RewardView(reward) : config::RewardViewInfoService::ViewData{};
}

bool DailyTasksPopupViewController::CanClaim(const std::optional<config::ContentConfig>& reward) const {
    // A task without a standard reward pays only its hammers, in any mode.
    return !reward.has_value() || !services_.CanClaimReward || services_.CanClaimReward(*reward);
}

platform::task::Task<> DailyTasksPopupViewController::Show() {
    // The popup keeps its controller: what the popup's subscriptions reach lives as long as it.
    const std::shared_ptr<DailyTasksPopupViewController> self = shared_from_this();
    // These two are the required services: the record is dereferenced without a check further on,
    // while the callbacks are each tested before their call.
    if (services_.Popups == nullptr || services_.TasksData == nullptr) {
        platform::log::Logger::Error("DailyTasksPopupViewController> The popup lacks its services");
        co_return;
    }
    DailyTasksPopupProvider* view = co_await services_.Popups->ShowPopupOfType<DailyTasksPopupProvider>();
    if (view == nullptr) {
        platform::log::Logger::Error("DailyTasksPopupViewController> The daily tasks popup did not open");
        co_return;
    }
    view_.Reset(view);
    platform::reactive::CompositeDisposable& lifetime = view->Owner().Disposables();
    // The empty action exists for its capture: self is held for as long as the popup keeps this
    // disposable.
    lifetime.Add(platform::reactive::Disposable::Create([self] {}));
    view->SetDependencies(services_.Pointer);

    // Paid before the first fill, so the panels are built from the record as it stands after the
    // payout.
    if (services_.GiveRewardsFromPreviousDayIfRequired) {
        co_await services_.GiveRewardsFromPreviousDayIfRequired();
    }
    // The popup can close during that payout, and the raw view pointer may be used below only
    // while view_ still finds it.
    if (view_.Get() == nullptr) {
        co_return;
    }
    UpdatePopupViewModel();

    view->ClaimClicked()
        .Subscribe([this](config::DailyTaskType type) {
            DailyTasksStart([this, type] { return HandleClaimClicked(type); });
        })
        .AddTo(lifetime);
    services_.TaskDataUpdated.Subscribe([this](const Unit&) { UpdatePopupViewModel(); }).AddTo(lifetime);
    services_.TaskHammerRewardCollected
        .Subscribe([this](const userdata::DailyTaskItemData& task) {
            // The task is copied into the action because the notification's reference may end
            // before the hammers have landed.
            DailyTasksStart([this, task] { return OnHummerChanged(task); });
        })
        .AddTo(lifetime);
    services_.RewardsForPreviousDaysAreGiven.Subscribe([this](const Unit&) { UpdatePopupViewModel(); })
        .AddTo(lifetime);
    view->InfoButtonClicked()
        .Subscribe([this](const std::string& chestId) { OnInfoButtonClicked(chestId); })
        .AddTo(lifetime);
    view->PopupInfoClicked().Subscribe([this](const Unit&) { ShowInfoPopup(); }).AddTo(lifetime);

    if (services_.Events != nullptr) {
        services_.Events->OnDailyTasksShow();
    }
    if (!services_.TasksData->ReadOnly().InfoShown()) {
        ShowInfoPopup();
    }
    // Must follow the first fill: CreateViewModel reads the flip flags to decide which panels
    // flip, and marking them as played earlier would suppress the animation.
    if (services_.UpdateIsFlipAnimationPlayed) {
        services_.UpdateIsFlipAnimationPlayed();
    }
}

void DailyTasksPopupViewController::UpdatePopupViewModel() {
    if (DailyTasksPopupProvider* view = view_.Get(); view != nullptr && !view->Owner().IsDestroyed()) {
        view->UpdatePopup(CreateViewModel());
    }
}

// Needs a non-null TasksData. An unbound clock gives day 1 and a countdown of 0.
DailyTasksViewData DailyTasksPopupViewController::CreateViewModel() const {
    DailyTasksViewData data;
    data.DayValue = services_.Day ? services_.Day() : 1;
    for (const auto& [type, task] : services_.TasksData->ReadOnly().Tasks()) {
        DailyTaskPanelViewData panel;
        panel.Type = task.TaskType;
        panel.CanClaimReward = CanClaim(task.Reward);
        panel.HammerRewardAmountText = std::to_string(task.HammerRewardAmount);
        panel.CurrentValue = task.TaskCurrentValue;
        panel.RequirementValue = task.TaskRequirementValue;
        panel.TaskState = task.TaskState;
        panel.Reward = task.Reward ? RewardView(*task.Reward) : config::RewardViewInfoService::ViewData{};
        // A completed task flips only until its flag is set; later refreshes then show it without
        // the flip.
        panel.PlayFlipAnimation =
            task.TaskState == userdata::DailyTaskState::Completed && !task.IsFlipAnimationPlayed;
        data.TaskPanels.push_back(std::move(panel));
    }
    data.Hammers = CreateHammersViewModel();
    data.CountdownSeconds = services_.SecondsUntilNextDay ? services_.SecondsUntilNextDay() : 0;
    return data;
}

DailyTasksHammersViewData DailyTasksPopupViewController::CreateHammersViewModel() const {
    DailyTasksHammersViewData data;
    const userdata::DailyTasksData::ReadOnly& record = services_.TasksData->ReadOnly();
    const std::int32_t hammers =
        services_.Hammers != nullptr
            ? DailyTasksHammersCount(services_.Hammers->HammerResource().ReadOnly().Value())
            : 0;
    const std::int32_t index = record.HammerRewardDay();
    const std::int32_t week = record.CurrentWeek();
    data.DayIndex = index;
    data.WeekRewardClaimed = record.WeekRewardClaimed();
    const config::HammerRewardsConfig* rewards =
        services_.HammerRewards ? services_.HammerRewards() : nullptr;
    // Without a config the bar still gets the day index and the claimed flag, set above; the rest
    // keeps its defaults.
    if (rewards == nullptr) {
        return data;
    }
    try {
        // Both lookups come before the first assignment below, so if either throws, no half-filled
        // progress is left behind.
        const config::HammersRewardConfig& due = rewards->GetDayConfig(week, index);
        const config::HammersRewardConfig& weekReward = rewards->GetWeekConfig(week);
        // Progress is capped at its target: with 12 hammers and a target of 10 it reads 10 of 10,
        // with 7 it reads 7 of 10.
        data.DayProgress = {std::min(hammers, due.Hammers), due.Hammers};
        data.DayReward = RewardView(due);
        data.WeekRewardBubble.Progress = {std::min(hammers, weekReward.Hammers), weekReward.Hammers};
        data.WeekRewardBubble.Reward = RewardView(weekReward);
        const bool weekPayable = CanClaim(weekReward);
        data.IsRewardLocked = hammers >= due.Hammers && !weekPayable;
    } catch (...) {
        // The config has no reward for the week: the bar shows none.
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "DailyTasksPopupViewController");
    }
    return data;
}

platform::task::Task<> DailyTasksPopupViewController::HandleClaimClicked(config::DailyTaskType type) {
    const std::shared_ptr<DailyTasksPopupViewController> self = shared_from_this();
    const auto& tasks = services_.TasksData->ReadOnly().Tasks();
    const auto found = tasks.find(type);
    // A type absent from the current record is ignored, with neither a claim nor a tooltip.
    if (found == tasks.end()) {
        co_return;
    }
    // The panels are not refreshed here; that happens through the update streams subscribed in
    // Show. The record is not read again after the await.
    if (CanClaim(found->second.Reward)) {
        if (services_.TryClaimContent) {
            co_await services_.TryClaimContent(type);
        }
        co_return;
    }
    if (DailyTasksPopupProvider* view = view_.Get()) {
        view->ShowCantClaimTaskRewardTooltip(type);
    }
}

platform::task::Task<> DailyTasksPopupViewController::OnHummerChanged(userdata::DailyTaskItemData task) {
    const std::shared_ptr<DailyTasksPopupViewController> self = shared_from_this();
    DailyTasksPopupProvider* view = view_.Get();
    if (view == nullptr) {
        co_return;
    }
    // The refresh waits for the flight to end, so it follows the bar's run-up.
    co_await view->UpdateHummerProgress(task.HammerRewardAmount);
    if (view_.Get() == nullptr) {
        co_return;
    }
    UpdatePopupViewModel();
    if (services_.IsHammerRewardAvailableForCollection && services_.IsHammerRewardAvailableForCollection()) {
        if (DailyTasksPopupProvider* shown = view_.Get()) {
            // Only cancellation is absorbed, letting the payment below go ahead; another exception
            // leaves the method before it.
            try {
                co_await shown->PlayHammerRewardAnimation();
            } catch (const platform::task::OperationCanceledException&) {
                // Closed during the animation: the reward is paid all the same.
            }
        }
        if (services_.GiveHammerReward) {
            services_.GiveHammerReward();
        }
        // Shows the state after the payment, and does nothing if the popup has gone.
        UpdatePopupViewModel();
    }
}

// Serves both the first opening and the info button. The tutorial step is completed without
// waiting for the info popup, even when none could be created.
void DailyTasksPopupViewController::ShowInfoPopup() {
    if (services_.Popups != nullptr) {
        if (auto info = services_.Popups->CreateController<DailyTasksInfoPopupController>()) {
            DailyTasksStart([info] { return info->Show(); });
        }
    }
    if (services_.CompleteIntroTutorial) {
        services_.CompleteIntroTutorial();
    }
}

void DailyTasksPopupViewController::OnInfoButtonClicked(const std::string& chestId) {
    if (services_.Popups == nullptr) {
        return;
    }
    if (auto info = services_.Popups->CreateController<chestinfo::MainChestInfoPopupController>()) {
        // The id is captured by value, since the reference belongs to the click notification and
        // the popup task may outlast it.
        DailyTasksStart([info, chestId] { return info->ShowForEventRewards(chestId); });
    }
}

}  // namespace tobrins::ui::popup::dailytasks
