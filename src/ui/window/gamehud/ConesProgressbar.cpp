/*
 * Draws the progress towards the next cones reward and offers the ways to open the rewards. Each
 * update passes through the base class first and then through separate steps for progress, reward
 * picture, premium mark and timers, all reading the same view data. Progress has three outcomes:
 * everything claimed, a reward ready to take, or still counting. Clicks travel the other way, from
 * two buttons merged into a single stream.
 */
#include "ui/window/gamehud/ConesProgressbar.h"

#include "common/UILocale.h"
#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/reactive/Merge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/window/gamehud/ConesProgressbarButton.h"
#include "ui/window/gamehud/ConesProgressbarPremiumState.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {
namespace {

// The token is only the starting one; SetProgress later swaps the token of the awards text
// according to the state.
platform::engine::GameObject& ConesBarText(platform::engine::GameObject& parent, const char* name,
                                           platform::ui::Vector2 position, const char* token) {
    platform::engine::GameObject& text = hudparts::Node(parent, name, {220.0f, 32.0f}, position);
    auto& label = text.AddComponent<platform::ui::Text>();
    label.SetRaycastTarget(false);
    label.SetFontSize(24.0f);
    text.AddComponent<tobrins::common::UILocale>().Token = token;
    return text;
}

}  // namespace

ConesProgressbar& ConesProgressbar::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::Node(parent, name, {300.0f, 80.0f});
    hudparts::Node(root, "ProgressStates", {240.0f, 40.0f});
    auto& bar =
        hudparts::Node(root, "Progressbar", {220.0f, 24.0f}).AddComponent<common::SlicedFilledImage>();
    bar.SetFillAmount(0.0f);
    ConesBarText(root, "AwardsProgress", {0.0f, 0.0f}, "ConesProgressbar_Progress");
    ConesBarText(root, "Timer", {0.0f, -30.0f}, "SimpleText");
    hudparts::Node(root, "FullTimer", {220.0f, 32.0f}, {0.0f, -30.0f});
    hudparts::Node(root, "EmitterTarget", {10.0f, 10.0f}, {-130.0f, 0.0f});
    hudparts::Node(root, "TakeAnimation", {240.0f, 40.0f}).SetActive(false);
    ConesProgressbarPremiumState::Build(root, "PremiumState");
    ConesProgressbarButton::Build(root, "Button");
    if (auto* button = root.FindChild("Button")) {
        platform::ui::RectTransform::Of(*button).SetAnchoredPosition({150.0f, 0.0f});
    }
    hudparts::ButtonRoot(root, "TimerEndButton", {220.0f, 40.0f}).SetActive(false);
    auto& view = root.AddComponent<ConesProgressbar>();
    // The sprites are stored on the component because SetProgress chooses between them on every
    // update.
    view.FilledSprite = hudparts::NamedSprite("ui.bar.fill");
    view.InProgressSprite = hudparts::NamedSprite("ui.bar.fill");
    return view;
}

// Starts from a default instance and copies only the two sprites, so a new field that a clone
// should inherit has to be added here by hand. The emitter position is not carried over.
std::unique_ptr<platform::engine::Behaviour> ConesProgressbar::Clone() const {
    auto copy = std::make_unique<ConesProgressbar>();
    copy->FilledSprite = FilledSprite;
    copy->InProgressSprite = InProgressSprite;
    return copy;
}

ConesProgressbarButton* ConesProgressbar::Button() const {
    return hudparts::At<ConesProgressbarButton>(*this, "Button");
}

ConesProgressbarPremiumState* ConesProgressbar::PremiumState() const {
    return hudparts::At<ConesProgressbarPremiumState>(*this, "PremiumState");
}

platform::ui::Button* ConesProgressbar::TimerEndButton() const {
    return hudparts::At<platform::ui::Button>(*this, "TimerEndButton");
}

// There is no separate playing flag: the node's own active state, set by SetProgress, is the
// answer, and a missing node counts as not playing.
bool ConesProgressbar::IsTakeAnimationPlaying() const {
    const platform::engine::GameObject* animation = Owner().FindChild("TakeAnimation");
    return animation != nullptr && animation->ActiveSelf();
}

// Both buttons lead to the same place: the regular one, and the one SetProgress shows when the
// cones event is not active. The buttons are looked up when this is called, so one that is missing
// at that moment adds no source.
platform::reactive::Observable<platform::reactive::Unit> ConesProgressbar::OpenRewardsProgressStream() const {
    std::vector<platform::reactive::Observable<platform::reactive::Unit>> sources;
    if (auto* button = Button()) {
        sources.push_back(button->OpenRewardsProgressStream());
    }
    if (auto* timerEnd = TimerEndButton()) {
        sources.push_back(timerEnd->OnClick());
    }
    return platform::reactive::Merge(std::move(sources));
}

void ConesProgressbar::UpdateState(const meta::cones::ConesProgressbarViewData& data) {
    ConesProgressbarAbstract::UpdateState(data);
    SetProgress(data);
    SetReward(data);
    SetPremiumState(data);
    UpdateTimer(data.EndTime);
    UpdateFullTimerState(data.IsPreFinalState);
}

// Expects the complete data each time. With 15 of 60 the fraction is 0.25, so the bar is a quarter
// full and the text shows the counts; with 60 of 60 it is 1.0, which switches to the filled
// sprite, the claim text and the take animation.
void ConesProgressbar::SetProgress(const meta::cones::ConesProgressbarViewData& data) {
    auto* bar = Progressbar();
    auto* text = AwardsProgress();
    auto* button = Button();
    // Comes first and returns early, because the counts no longer matter once all is claimed. The
    // take animation is switched off here, as an earlier update may have left it on.
    // "ProgressStates" and "TimerEndButton" keep the state they had.
    if (data.AllClaimed) {
        if (bar != nullptr) {
            bar->SetSprite(FilledSprite);
            bar->SetFillAmount(1.0f);
        }
        if (text != nullptr) {
            text->SetNewToken(std::string(EndState));
        }
        if (button != nullptr) {
            button->SetState(true, true);
        }
        hudparts::Show(*this, "TakeAnimation", false);
        return;
    }

    hudparts::Show(*this, "ProgressStates", data.IsConesEventActive);
    hudparts::Show(*this, "TimerEndButton", !data.IsConesEventActive);
    // A line without a next target (no reward left to count towards) reads as full rather than
    // dividing by zero.
    const float fraction =
        data.NextReward > 0 ? static_cast<float>(data.Current) / static_cast<float>(data.NextReward) : 1.0f;
    // The 1.0 used when there is no next target lands here too, so that case also shows the claim
    // text and the take animation.
    const bool ready = fraction >= 1.0f;
    if (bar != nullptr) {
        bar->SetSprite(ready ? FilledSprite : InProgressSprite);
        bar->SetFillAmount(fraction);
    }
    if (button != nullptr) {
        button->SetState(ready, false);
    }
    if (text != nullptr) {
        text->SetNewToken(std::string(ready ? ClaimKey : ProgressKey));
    }
    hudparts::Show(*this, "TakeAnimation", ready);
    // Only the counting text takes parameters, and they are set after its token has been chosen
    // above.
    if (!ready && text != nullptr) {
        text->SetParams({data.Current, data.NextReward});
    }
}

// Without reward data the picture from the previous update stays.
void ConesProgressbar::SetReward(const meta::cones::ConesProgressbarViewData& data) {
    auto* button = Button();
    if (button == nullptr || !data.RewardViewData) {
        return;
    }
    // Chests are shown as a model chosen by chest type, every other reward type as a flat image.
    if (data.RewardViewData->RewardType == config::UniversalRewardType::Chest) {
        button->SetThirdDModel(data.RewardViewData->ChestType);
    } else {
        button->SetSprite(data.RewardViewData->RewardImage);
    }
}

void ConesProgressbar::SetPremiumState(const meta::cones::ConesProgressbarViewData& data) {
    // Returns without touching the premium part, which is not the same as disabling it: a bar
    // marked this way keeps whatever the part showed before.
    if (data.WithoutPremium) {
        return;
    }
    auto* premium = PremiumState();
    if (premium == nullptr) {
        return;
    }
    // Missing premium data and data with HasPremium false are treated alike; the multiplier is
    // read only when premium is present.
    if (data.PremiumViewData && data.PremiumViewData->HasPremium) {
        premium->Activate(data.PremiumViewData->ConesMultiplier);
    } else {
        premium->Disable();
    }
}

// The full timer is hidden during the pre-final state, hence the negation.
void ConesProgressbar::UpdateFullTimerState(bool isPreEndState) {
    hudparts::Show(*this, "FullTimer", !isPreEndState);
}

void ConesProgressbar::UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                        const platform::ui::Canvas& canvas) {
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
    // Stores the node's transform position at this moment, so the call has to be repeated after
    // the bar moves. If the node is not found, the last stored position stays.
    if (const platform::engine::GameObject* target = Owner().FindChild("EmitterTarget")) {
        emitterTargetScreenPosition_ = target->GetTransform().Position();
    }
}

}  // namespace tobrins::ui::window::gamehud
