#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/IDailyTasksEvents.h"
#include "config/ContentConfig.h"
#include "config/HammerRewardsConfig.h"
#include "config/HammersRewardConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/input/PointerDevice.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/RectTransform.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/PopupLayoutSupport.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/WidgetsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupController.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksPopupViewController.h"
#include "userdata/DailyTasksData.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/HammerResource.h"
#include "userdata/IHammerResourceProvider.h"

namespace tobrins::ui::popup::dailytasks::testsupport {

using config::DailyTaskType;
using config::UniversalRewardType;
using userdata::DailyTaskState;

class DailyTasksFakeHammers final : public userdata::IHammerResourceProvider {
public:
    // The one record behind this reference is also what SetHammers() writes and Hammers() reads.
    userdata::IUserDataProxy<userdata::HammerResource>& HammerResource() override { return hammers; }
    ui::testsupport::MemoryRecordProxy<userdata::HammerResource> hammers;
};

class CountingDailyTasksEvents final : public analytics::IDailyTasksEvents {
public:
    void OnDailyTasksShow() override { ++shows; }
    int shows = 0;
};

// Stands in for the chest contents popup: keeps the chests it was asked for.
class RecordingChestInfo final : public chestinfo::MainChestInfoPopupController {
public:
    // Keeps a reference to the caller's list, so the list has to outlive this controller. The
    // recorded ids stay readable after the controller itself is gone.
    RecordingChestInfo(PopupController& popups, std::vector<std::string>& asked)
        : MainChestInfoPopupController(popups, {}), asked_(asked) {}
    // The id is taken by value and moved into the list. No window is opened and nothing is
    // awaited.
    platform::task::Task<> ShowForEventRewards(std::string chestId) override {
        asked_.push_back(std::move(chestId));
        co_return;
    }

private:
    std::vector<std::string>& asked_;
};

// The daily tasks popup over its real views, a week of seven hammer rewards (10, 20 ... 70
// hammers, the last one a chest) and a stand-in of the daily tasks service that pays a claim at
// once: the task is fully collected, its hammers are added and reported.
class DailyTasksPopupTest : public ui::testsupport::UiFrameworkTest {
protected:
    static constexpr std::int32_t kWeek = 1;

    DailyTasksPopupTest() {
        // The flip, the flight and the bar's icon run on animators, which the game's frame moves on.
        platform::engine::animation::AnimatorManager::SetCurrent(&animators_);
        // The ticker sits on an object in the persistent scene, so animations move only while that
        // scene's frames are run.
        scenes_->PersistentScene()
            .CreateGameObject("Animators")
            .AddComponent<ui::testsupport::WidgetAnimatorTicker>();
        ui::testsupport::RegisterPopupView<DailyTasksPopupProvider>(templates_, table_);
        ui::testsupport::RegisterPopupView<DailyTasksInfoPopupProvider>(templates_, table_);
        // The count goes up each time the factory makes a controller, which lets a test see
        // whether the info popup was requested.
        factory_.Register<DailyTasksInfoPopupController>([this] {
            ++infoPopups_;
            return std::make_shared<DailyTasksInfoPopupController>(popups_);
        });
        // Registered under the base type, so code that asks for MainChestInfoPopupController
        // receives the recorder without knowing it.
        factory_.Register<chestinfo::MainChestInfoPopupController>(
            [this] { return std::make_shared<RecordingChestInfo>(popups_, chestsAsked_); });
        auto& week = hammerRewards_[kWeek];
        // Both numbers follow from the position: reward 3 has amount "15" and needs 30 hammers.
        // Reward 7 needs 70 and is the only one with a chest id.
        for (std::int32_t reward = 1; reward <= 7; ++reward) {
            config::HammersRewardConfig entry;
            entry.RewardType = reward == 7 ? UniversalRewardType::Chest : UniversalRewardType::Gem;
            if (reward == 7) {
                entry.RewardQueryId = "iron_chest";
            }
            entry.Amount = std::to_string(reward * 5);
            entry.Hammers = reward * 10;
            week.push_back(entry);
        }
        // Has to match the key filled above, the only week that has rewards.
        tasks_.ReadWrite().CurrentWeek = kWeek;
    }
    // The controller goes first because it uses popups_, and the popups are disposed before the
    // scenes shut down. The current animator manager is cleared at the end, since it points to a
    // member that is about to be destroyed.
    ~DailyTasksPopupTest() override {
        controller_.reset();
        popups_.Dispose();
        scenes_->Shutdown();
        platform::engine::animation::AnimatorManager::SetCurrent(nullptr);
    }

    // Tasks are keyed by type, so a second call with the same type replaces the first task. By
    // default the flip counts as already played; pass false for a task whose flip is still to
    // come.
    void AddTask(DailyTaskType type, DailyTaskState state, std::int32_t current, std::int32_t requirement,
                 UniversalRewardType reward = UniversalRewardType::Coin, std::int32_t hammers = 5,
                 bool flipPlayed = true) {
        userdata::DailyTaskItemData task;
        task.TaskType = type;
        task.TaskState = state;
        task.TaskCurrentValue = current;
        task.TaskRequirementValue = requirement;
        task.HammerRewardAmount = hammers;
        config::ContentConfig content;
        content.RewardType = reward;
        content.Amount = "100";
        task.Reward = content;
        task.IsFlipAnimationPlayed = flipPlayed;
        tasks_.ReadWrite().Tasks.insert_or_assign(type, task);
    }
    // Sets the total and does not add to it; TryClaimContent therefore passes the old total plus
    // the reward.
    void SetHammers(std::int64_t value) {
        hammers_.hammers.ReadWrite().SetValue(platform::numeric::BigInteger(value));
    }
    std::int64_t Hammers() const { return hammers_.hammers.ReadOnly().Value().ToInt64(); }

    // The lambdas capture this and read the members when they are called. A test can change day_,
    // eventMode_ or secondsToNextDay_ after Open() and the next call sees the new value.
    DailyTasksPopupViewController::Services Services() {
        DailyTasksPopupViewController::Services services;
        services.Popups = &popups_;
        services.TasksData = &tasks_;
        services.Hammers = &hammers_;
        services.HammerRewards = [this] { return &hammerRewards_; };
        services.RewardView = [](const config::ContentConfig& reward) {
            config::RewardViewInfoService::ViewData view;
            view.RewardType = reward.RewardType;
            // A reward without an amount counts as 1. An amount that does not start with a number
            // makes std::stoll throw.
            view.Value = platform::numeric::BigInteger(std::stoll(reward.Amount.value_or("1")));
            if (reward.RewardType == UniversalRewardType::Chest) {
                view.Chest = tobrins::common::ChestVisualType::Iron;
                view.ChestId = reward.RewardQueryId;
                view.Label = "ChestNameIron";
            } else {
                // All rewards other than a chest share this one icon, so it can't be used to tell
                // reward types apart.
                view.SpriteName = "game.header-panel.icon.gem";
            }
            return view;
        };
        // With eventMode_ off any reward can be claimed. With it on only these three types pass,
        // so the Coin reward that AddTask() gives by default is refused.
        services.CanClaimReward = [this](const config::ContentConfig& reward) {
            return !eventMode_ || reward.RewardType == UniversalRewardType::Worker ||
                   reward.RewardType == UniversalRewardType::Dynamite ||
                   reward.RewardType == UniversalRewardType::TimePotion;
        };
        services.Day = [this] { return day_; };
        services.SecondsUntilNextDay = [this] { return secondsToNextDay_; };
        // The call is recorded first, so it is kept even if at() throws for a type that was never
        // added. State and hammers are updated before the event, so subscribers see the new total:
        // 12 hammers and a task worth 5 give 17. They receive a copy, which stays as it was if the
        // task map changes while they run.
        services.TryClaimContent = [this](DailyTaskType type) -> platform::task::Task<> {
            claims_.push_back(type);
            auto& task = tasks_.ReadWrite().Tasks.at(type);
            task.TaskState = DailyTaskState::AllRewardsCollected;
            SetHammers(Hammers() + task.HammerRewardAmount);
            const userdata::DailyTaskItemData paid = task;
            hammerCollected_.OnNext(paid);
            co_return;
        };
        services.GiveRewardsFromPreviousDayIfRequired = [this]() -> platform::task::Task<> {
            ++catchUps_;
            // Calling an empty std::function throws, so the hook runs only when a test has set it.
            // The call is counted either way.
            if (catchUp_) {
                catchUp_();
            }
            co_return;
        };
        // Moves on to the next reward but takes no hammers away. The total is cumulative: with 35
        // hammers, the rewards needing 10, 20 and 30 can be collected one after another.
        services.GiveHammerReward = [this] {
            ++weeklyPayouts_;
            ++tasks_.ReadWrite().HammerRewardDay;
        };
        // Reaching the threshold exactly is enough: a reward that needs 30 is available at 30
        // hammers but not at 29.
        services.IsHammerRewardAvailableForCollection = [this] {
            const auto& due = hammerRewards_.GetDayConfig(kWeek, tasks_.ReadOnly().HammerRewardDay());
            return Hammers() >= due.Hammers;
        };
        services.UpdateIsFlipAnimationPlayed = [this] {
            for (auto& [type, task] : tasks_.ReadWrite().Tasks) {
                // Tasks in any other state keep their flag, so their flip can still be played
                // later.
                if (task.TaskState == DailyTaskState::Completed) {
                    task.IsFlipAnimationPlayed = true;
                }
            }
        };
        services.CompleteIntroTutorial = [this] { tasks_.ReadWrite().InfoShown = true; };
        // The popup gets only the observable side; tests send these events through the subjects
        // declared below.
        services.TaskDataUpdated = taskDataUpdated_.AsObservable();
        services.TaskHammerRewardCollected = hammerCollected_.AsObservable();
        services.RewardsForPreviousDaysAreGiven = previousDaysGiven_.AsObservable();
        services.Events = &events_;
        services.Pointer = &pointer_;
        return services;
    }

    // Opens the popup and lets it scale in.
    void Open() {
        controller_ = std::make_shared<DailyTasksPopupViewController>(Services());
        platform::task::Task<> shown = controller_->Show();
        // Show() finishes only once the opening animation is done, so the frames are run before
        // the task is checked. A failed ASSERT leaves Open() but not the test that called it.
        FinishAnimations();
        ASSERT_TRUE(shown.IsCompleted());
        ASSERT_NE(View(), nullptr);
    }
    // The centre of an element on the screen.
    static platform::ui::Vector2 CentreOf(platform::engine::GameObject& object) {
        // An area at x 100 with width 40 has its centre at 120.
        const platform::ui::Rect area = platform::ui::RectTransform::Of(object).ScreenRect();
        return {area.x + area.width / 2.0f, area.y + area.height / 2.0f};
    }
    // Null until Open() has created a controller.
    DailyTasksPopupProvider* View() const { return controller_ != nullptr ? controller_->View() : nullptr; }

    platform::engine::animation::AnimatorManager animators_;
    // Has to stay above popups_, which takes it in its constructor.
    popup::PopupControllerFactory factory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, factory_};
    userdata::DetachedUserDataProxy<userdata::DailyTasksData> tasks_;
    DailyTasksFakeHammers hammers_;
    config::HammerRewardsConfig hammerRewards_;
    CountingDailyTasksEvents events_;
    platform::input::PointerDevice pointer_;
    platform::reactive::Subject<platform::reactive::Unit> taskDataUpdated_;
    platform::reactive::Subject<userdata::DailyTaskItemData> hammerCollected_;
    platform::reactive::Subject<platform::reactive::Unit> previousDaysGiven_;
    // Optional work for the previous-day step, for example changing tasks_ or sending
    // previousDaysGiven_ while the popup waits for it.
    std::function<void()> catchUp_;
    bool eventMode_ = false;
    std::int32_t day_ = 3;
    // 3 hours 20 minutes, which is 12000 seconds.
    std::int64_t secondsToNextDay_ = 3 * 3600 + 20 * 60;
    std::vector<DailyTaskType> claims_;
    std::vector<std::string> chestsAsked_;
    int catchUps_ = 0;
    int weeklyPayouts_ = 0;
    int infoPopups_ = 0;
    std::shared_ptr<DailyTasksPopupViewController> controller_;
};

}  // namespace tobrins::ui::popup::dailytasks::testsupport
