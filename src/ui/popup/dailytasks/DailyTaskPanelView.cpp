/*
 * Builds a daily task panel and redraws it from its view data. The public UpdatePanel stores the
 * data and then calls the private one, which sets every part for a given state. When a flip is
 * asked for, the panel is first drawn as Started, and the event from DailyTaskPanelAnimation
 * triggers a second draw with the real state. Bind connects the claim button and that event once,
 * before the first draw. Parts are found by name or path, so the names in Build and in the lookups
 * must agree.
 */
#include "ui/popup/dailytasks/DailyTaskPanelView.h"

#include <string>

#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/dailytasks/DailyTaskPanelAnimation.h"
#include "ui/popup/panels/BasicRewardView.h"

namespace tobrins::ui::popup::dailytasks {

using platform::engine::GameObject;
using userdata::DailyTaskState;

namespace {

// Takes no raycasts, so the picture does not block the panel's buttons.
platform::ui::Image& TaskPanelPicture(GameObject& parent, const char* name, platform::ui::Vector2 at,
                                      platform::ui::Vector2 size, const char* sprite) {
    auto& image = common::parts::Child(parent, name, at, size).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(image, sprite);
    return image;
}

tobrins::common::UILocale& TaskPanelText(GameObject& parent, const char* name, platform::ui::Vector2 at,
                                         platform::ui::Vector2 size, const char* token) {
    GameObject& child = common::parts::Child(parent, name, at, size);
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

}  // namespace

DailyTaskPanelView& DailyTaskPanelView::Build(GameObject& parent, const char* name) {
    GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {Width, Height});
    TaskPanelPicture(root, "Background", {0.0f, 0.0f}, {Width, Height}, BlueSprite);
    panels::BasicRewardView::Build(root, "Reward");
    // The reward view is built first and then moved to the left end, so the lookup can rely on
    // finding it.
    platform::ui::RectTransform::Of(*root.FindChild("Reward")).SetAnchoredPosition({-330.0f, 0.0f});
    TaskPanelText(root, "TaskText", {-30.0f, 40.0f}, {400.0f, 70.0f}, "DailyQuest_GetWorkers");
    GameObject& bar = common::parts::Child(root, "ProgressBarRoot", {-30.0f, -40.0f}, {400.0f, 44.0f});
    TaskPanelPicture(bar, "Background", {0.0f, 0.0f}, {400.0f, 44.0f}, "ui.bar.background");
    auto& fill = common::parts::Child(bar, "Fill", {0.0f, 0.0f}, {400.0f, 44.0f})
                     .AddComponent<common::SlicedFilledImage>();
    fill.SetSprite(field::view::Marker::SpriteNamed("ui.bar.fill"));
    fill.SetRaycastTarget(false);
    // Empty until the first UpdatePanel works out the real share.
    fill.SetFillAmount(0.0f);
    TaskPanelText(bar, "ProgressText", {0.0f, 0.0f}, {380.0f, 44.0f}, "DailyQuest_Progress");
    TaskPanelText(root, "GetRewardsText", {-30.0f, 0.0f}, {400.0f, 70.0f}, "DailyQuest_GetRewards")
        .Owner()
        .SetActive(false);
    TaskPanelPicture(root, "HammerIcon", {215.0f, 50.0f}, {64.0f, 64.0f}, "hammerIcon");
    TaskPanelText(root, "HammerAmount", {300.0f, 50.0f}, {110.0f, 50.0f}, "DailyQuest_HammerAmount");
    auto& claim =
        commonpopups::parts::LabelledButton(root, "ClaimButton", 270.0f, -45.0f, "DailyQuest_Claim");
    // Starts with the locked look, the same one the private UpdatePanel gives to every state
    // except Completed.
    if (auto* image = claim.Owner().GetComponent<platform::ui::Image>()) {
        common::ImageExtensions::SetSpriteByName(*image, ClaimLockedSprite);
    }
    // Where the hammers stood: a fully claimed task has none left.
    TaskPanelPicture(root, "CompletedTick", {255.0f, 40.0f}, {80.0f, 80.0f}, "storage_mini_game.checkmark")
        .Owner()
        .SetActive(false);
    field::view::Marker::Build(root, "Marker");
    // Gives (860 / 2 - 24, 200 / 2 - 24) = (406, 76), which is 24 units in from the edges when
    // measured from the panel's centre.
    platform::ui::RectTransform::Of(*root.FindChild("Marker"))
        .SetAnchoredPosition({Width / 2.0f - 24.0f, Height / 2.0f - 24.0f});
    // Added before the view, because Bind looks for it just once and would leave the flip event
    // unconnected if it came later.
    root.AddComponent<DailyTaskPanelAnimation>();
    return root.AddComponent<DailyTaskPanelView>();
}

// Turns a task kind into its text key, for example OpenChests into "DailyQuest_OpenChests". A new
// kind needs a case here as well as a text under that key.
std::string DailyTaskPanelView::GetTaskDescriptionToken(config::DailyTaskType type) {
    const char* name = nullptr;
    switch (type) {
        case config::DailyTaskType::GetWorkers:
            name = "GetWorkers";
            break;
        case config::DailyTaskType::OpenChests:
            name = "OpenChests";
            break;
        case config::DailyTaskType::UseDynamites:
            name = "UseDynamites";
            break;
        case config::DailyTaskType::MergeWorkers:
            name = "MergeWorkers";
            break;
        case config::DailyTaskType::EnterGame:
            name = "EnterGame";
            break;
        case config::DailyTaskType::GetJettons:
            name = "GetJettons";
            break;
        case config::DailyTaskType::BreakStorageBlocks:
            name = "BreakStorageBlocks";
            break;
        case config::DailyTaskType::OpenMysteryBarrels:
            name = "OpenMysteryBarrels";
            break;
        case config::DailyTaskType::ActivateLabs:
            name = "ActivateLabs";
            break;
        case config::DailyTaskType::BreakObstacles:
            name = "BreakObstacles";
            break;
    }
    // Reached by a value that no case lists. It is logged and its bare number is returned without
    // the prefix, so an unlisted 99 gives "99" and the panel still draws.
    if (name == nullptr) {
        const std::string raw = std::to_string(static_cast<std::int32_t>(type));
        platform::log::Logger::Error("Unexpected task type provided. {}", raw);
        return raw;
    }
    return std::string("DailyQuest_") + name;
}

// The copy starts unbound and without data. It must connect to its own children, and copying the
// bound flag would make Bind skip that.
std::unique_ptr<platform::engine::Behaviour> DailyTaskPanelView::Clone() const {
    auto copy = std::make_unique<DailyTaskPanelView>();
    copy->DefaultColor = DefaultColor;
    copy->RewardsCollectedColor = RewardsCollectedColor;
    return copy;
}

void DailyTaskPanelView::Awake() {
    Bind();
}

// Called from both Awake and UpdatePanel, so the panel is connected whichever runs first. The flag
// keeps the second call from subscribing again, which would send each claim click twice. It is set
// even if a part is not found, so the children must exist before the first call.
void DailyTaskPanelView::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    if (auto* claim = common::parts::ComponentAt<platform::ui::Button>(Owner(), "ClaimButton").Get()) {
        claim->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) {
                // A click before any data has no kind to report and is dropped. The kind is read
                // at click time, so it follows the latest UpdatePanel.
                if (data_) {
                    claimClicked_.OnNext(data_->Type);
                }
            })
            .AddTo(Owner());
    }
    if (auto* flip = Owner().GetComponent<DailyTaskPanelAnimation>()) {
        flip->UpdateView()
            .Subscribe([this](const platform::reactive::Unit&) { OnUpdatePanelAnimationEvent(); })
            .AddTo(Owner());
    }
}

// Passes on the reward view's own stream, so it works without Bind. A panel without a reward view
// gives a default-made stream.
platform::reactive::Observable<std::string> DailyTaskPanelView::InfoButtonClicked() const {
    auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get();
    return reward != nullptr ? reward->InfoButtonClicked() : platform::reactive::Observable<std::string>{};
}

void DailyTaskPanelView::UpdatePanel(const DailyTaskPanelViewData& data) {
    Bind();
    // Stored before the flip starts, because the event handler draws from this copy and not from
    // the argument, which may be gone by then.
    data_ = data;
    if (data.PlayFlipAnimation) {
        // For a Completed task, DrawnState says Started from here until the middle of the flip,
        // and Completed after it.
        UpdatePanel(data, DailyTaskState::Started);
        if (auto* flip = Owner().GetComponent<DailyTaskPanelAnimation>()) {
            flip->Play();
        }
        return;
    }
    UpdatePanel(data, data.TaskState);
}

void DailyTaskPanelView::OnUpdatePanelAnimationEvent() {
    if (data_) {
        // Calls the private overload directly. The public one would see PlayFlipAnimation still
        // set and start the flip over again. If newer data arrived during the flip, that data is
        // drawn.
        UpdatePanel(*data_, data_->TaskState);
    }
}

// Works from the state argument and not from data.TaskState, since the two differ while a flip is
// pending. Every part is set on each call, including hidden ones, so the panel can go from any
// state to any other.
void DailyTaskPanelView::UpdatePanel(const DailyTaskPanelViewData& data, DailyTaskState state) {
    drawnState_ = state;
    GameObject& owner = Owner();
    const bool completed = state == DailyTaskState::Completed;
    const bool started = state == DailyTaskState::Started;
    const bool allCollected = state == DailyTaskState::AllRewardsCollected;
    if (auto* claim = common::parts::ComponentAt<platform::ui::Button>(owner, "ClaimButton").Get()) {
        // Depends on the state alone. CanClaimReward affects only the background, so a completed
        // task on yellow can still be pressed.
        claim->SetInteractable(completed);
        // A button that cannot be pressed yet is drawn grey.
        if (auto* image = claim->Owner().GetComponent<platform::ui::Image>()) {
            common::ImageExtensions::SetSpriteByName(*image, completed ? ClaimSprite : ClaimLockedSprite);
        }
    }
    common::parts::SetActive(common::parts::ObjectAt(owner, "TaskText"), !completed);
    if (auto* text = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "TaskText").Get()) {
        text->SetNewToken(GetTaskDescriptionToken(data.Type));
    }
    if (auto* hammers = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "HammerAmount").Get()) {
        hammers->SetParams({data.HammerRewardAmountText});
    }
    common::parts::SetActive(common::parts::ObjectAt(owner, "ProgressBarRoot"), started);
    if (auto* fill =
            common::parts::ComponentAt<common::SlicedFilledImage>(owner, "ProgressBarRoot/Fill").Get()) {
        // 3 of 4 gives 0.75; without the casts the whole-number division would give 0. A
        // requirement of zero leaves the bar empty and avoids dividing by zero.
        fill->SetFillAmount(data.RequirementValue != 0 ? static_cast<float>(data.CurrentValue) /
                                                             static_cast<float>(data.RequirementValue)
                                                       : 0.0f);
    }
    common::parts::SetActive(common::parts::ObjectAt(owner, "ProgressBarRoot/ProgressText"), started);
    if (auto* progress =
            common::parts::ComponentAt<tobrins::common::UILocale>(owner, "ProgressBarRoot/ProgressText")
                .Get()) {
        progress->SetParams({data.CurrentValue, data.RequirementValue});
    }
    common::parts::SetActive(common::parts::ObjectAt(owner, "GetRewardsText"), completed);
    if (auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(owner, "Reward").Get()) {
        reward->SetValue(data.Reward);
    }
    if (auto* background = common::parts::ComponentAt<platform::ui::Image>(owner, "Background").Get()) {
        // Only a completed task is green or yellow. A task with everything collected goes back to
        // blue and is told apart by the darker tint set next.
        const char* sprite = !completed ? BlueSprite : (data.CanClaimReward ? GreenSprite : YellowSprite);
        common::ImageExtensions::SetSpriteByName(*background, sprite);
        // Both cases set a colour, so a panel reused after a collected task loses the tint again.
        background->SetColor(allCollected ? RewardsCollectedColor : DefaultColor);
    }
    // The tick takes the place of the hammers and the reward. A collected task is left with its
    // description, the grey claim button and the tick.
    common::parts::SetActive(common::parts::ObjectAt(owner, "HammerIcon"), !allCollected);
    common::parts::SetActive(common::parts::ObjectAt(owner, "HammerAmount"), !allCollected);
    common::parts::SetActive(common::parts::ObjectAt(owner, "Reward"), !allCollected);
    common::parts::SetActive(common::parts::ObjectAt(owner, "CompletedTick"), allCollected);
    if (auto* marker = common::parts::ComponentAt<field::view::Marker>(owner, "Marker").Get()) {
        // The flag is true for Completed alone, so counting and fully collected tasks pass false.
        marker->SetValue(field::view::Marker::ViewData(completed, field::view::MarkerColor::Red,
                                                       field::view::MarkerIcon::Exclamation));
    }
}

}  // namespace tobrins::ui::popup::dailytasks
