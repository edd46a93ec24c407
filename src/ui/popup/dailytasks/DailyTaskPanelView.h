#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Color.h"
#include "ui/popup/dailytasks/DailyTasksViewData.h"

namespace tobrins::ui::popup::dailytasks {

// One task of the daily tasks popup: its description and progress while it counts, the claim of
// its reward and hammers once completed, the tick once all is paid. A task completed since the
// last opening is first drawn counting and turns over to completed (DailyTaskPanelAnimation).
//
//   Background        blue, green (claimable) or yellow (the mode cannot pay the reward)
//   TaskText          the task's description
//   ProgressBarRoot   Background, Fill (SlicedFilledImage), ProgressText
//   GetRewardsText    the label of a completed task
//   Reward            BasicRewardView of the standard reward
//   HammerIcon, HammerAmount
//   ClaimButton, CompletedTick, Marker
class DailyTaskPanelView : public platform::engine::Behaviour {
public:
    static constexpr float Width = 860.0f;
    static constexpr float Height = 200.0f;
    static constexpr const char* BlueSprite = "dailytasks.panel.blue";
    static constexpr const char* GreenSprite = "dailytasks.panel.green";
    static constexpr const char* ClaimSprite = "ui.button.green";
    static constexpr const char* ClaimLockedSprite = "ui.button.grey";
    static constexpr const char* YellowSprite = "dailytasks.panel.yellow";

    static DailyTaskPanelView& Build(platform::engine::GameObject& parent, const char* name);
    // The description key of a kind: "DailyQuest_" and the kind's name.
    static std::string GetTaskDescriptionToken(config::DailyTaskType type);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    config::DailyTaskType Type() const { return data_ ? data_->Type : config::DailyTaskType::GetWorkers; }
    std::string HammerRewardAmount() const { return data_ ? data_->HammerRewardAmountText : std::string(); }
    // Each claim click, with the panel's kind.
    platform::reactive::Observable<config::DailyTaskType> ClaimClicked() const {
        return claimClicked_.AsObservable();
    }
    // The reward's info clicks: a chest id.
    platform::reactive::Observable<std::string> InfoButtonClicked() const;

    void UpdatePanel(const DailyTaskPanelViewData& data);
    const std::optional<DailyTaskPanelViewData>& Data() const { return data_; }
    // The state the panel shows now (counting while a flip has not turned it yet).
    userdata::DailyTaskState DrawnState() const { return drawnState_; }

    platform::ui::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::ui::Color RewardsCollectedColor{0.62f, 0.62f, 0.66f, 1.0f};

protected:
    void Awake() override;

private:
    void Bind();
    void UpdatePanel(const DailyTaskPanelViewData& data, userdata::DailyTaskState state);
    void OnUpdatePanelAnimationEvent();

    bool bound_ = false;
    std::optional<DailyTaskPanelViewData> data_;
    userdata::DailyTaskState drawnState_ = userdata::DailyTaskState::Started;
    platform::reactive::Subject<config::DailyTaskType> claimClicked_;
};

}  // namespace tobrins::ui::popup::dailytasks
