/*
 * Lays out the window's objects and then drives them from the game's data. Build makes the tree;
 * Awake finds its parts again by path, so the names in the two must agree. From then on SetState
 * pushes the remaining time and the points into the parts, and its calls also advance the pulse of
 * the points panel by one frame's time. The joystick goes the other way: the game asks for a
 * reading. A part that Awake did not find stays null, and the methods that use it skip it.
 */
#include "vudovorav/view/VudovoravWindow.h"

#include <algorithm>
#include <cmath>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "vudovorav/VudovoravRules.h"
#include "vudovorav/view/AnimatedCounter.h"
#include "vudovorav/view/VudovoravProgressBarsView.h"
#include "vudovorav/view/VudovoravWindowCountdown.h"

namespace tobrins::vudovorav::view {

namespace {

using platform::engine::GameObject;
namespace widgets = ui::common::parts;

constexpr platform::ui::Color kTimerColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::ui::Color kLowTimeColour{1.0f, 0.62f, 0.1f, 1.0f};
constexpr platform::ui::Color kStaticRedColour{0.95f, 0.2f, 0.15f, 1.0f};

platform::ui::Image& Picture(GameObject& object, const char* sprite,
                             platform::ui::ImageType type = platform::ui::ImageType::Simple) {
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(image, sprite);
    image.SetType(type);
    return image;
}

// Returns the locale rather than the text so that a caller can reach the new object through
// Owner(): the points label uses this to put its AnimatedCounter beside the text and the UILocale.
tobrins::common::UILocale& Label(GameObject& parent, const char* name, float fontSize, const char* token) {
    GameObject& child = parent.CreateChild(name);
    platform::ui::RectTransform::Of(child).StretchToParent();
    auto& text = child.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

}  // namespace

void VudovoravWindow::Build(GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();

    // First, so that the timer, the points and the joystick draw over the bars.
    GameObject& bars = root.CreateChild("ProgressBars");
    platform::ui::RectTransform::Of(bars).StretchToParent();
    bars.AddComponent<VudovoravProgressBarsView>();

    GameObject& timerPanel =
        widgets::ChildAt(root, "TimerPanel", {0.5f, 1.0f}, {0.0f, -150.0f}, {360.0f, 130.0f});
    Picture(timerPanel, "vudovorav.timer", platform::ui::ImageType::Sliced);
    Label(timerPanel, "Timer", 72.0f, TimerToken);

    GameObject& pointsPanel =
        widgets::ChildAt(root, "PointsPanel", {0.5f, 1.0f}, {0.0f, -300.0f}, {440.0f, 100.0f});
    Picture(pointsPanel, "vudovorav.points", platform::ui::ImageType::Sliced);
    Label(pointsPanel, "Points", 52.0f, PointsToken).Owner().AddComponent<AnimatedCounter>();

    GameObject& countdown = widgets::Child(root, "Countdown", {0.0f, 120.0f}, {400.0f, 400.0f});
    countdown.AddComponent<VudovoravWindowCountdown>();
    GameObject& counter = countdown.CreateChild("Counter");
    platform::ui::RectTransform::Of(counter).StretchToParent();
    auto& number = counter.AddComponent<platform::ui::Text>();
    number.SetRaycastTarget(false);
    number.SetFontSize(260.0f);
    number.SetAlignment(platform::ui::TextAnchor::MiddleCenter);

    // The stick comes to where the lower part of the screen is pressed.
    GameObject& joystickArea = root.CreateChild("Joystick");
    // With a zero size delta the area is exactly its anchor rectangle: the full width and the
    // lowest 45 percent of the parent, 900 units on a height of 2000.
    platform::ui::RectTransform::Of(joystickArea).SetAnchors({0.0f, 0.0f}, {1.0f, 0.45f});
    platform::ui::RectTransform::Of(joystickArea).SetSizeDelta({0.0f, 0.0f});
    platform::ui::Joystick& stick =
        platform::ui::Joystick::Create(joystickArea, {}, {}, {380.0f, 380.0f}, {170.0f, 170.0f});
    if (platform::ui::RectTransform* base = stick.Base()) {
        if (auto* image = base->Owner().GetComponent<platform::ui::Image>()) {
            ui::common::ImageExtensions::SetSpriteByName(*image, "vudovorav.joystick.base");
        }
    }
    if (platform::ui::RectTransform* handle = stick.Handle()) {
        if (auto* image = handle->Owner().GetComponent<platform::ui::Image>()) {
            ui::common::ImageExtensions::SetSpriteByName(*image, "vudovorav.joystick.knob");
        }
    }

    // Comes after the children, because Awake looks them up by name and looks only once.
    root.AddComponent<VudovoravWindow>();
}

void VudovoravWindow::Awake() {
    BaseWindow::Awake();
    if (GameObject* timer = Owner().FindChild("TimerPanel/Timer")) {
        timer_ = timer->GetComponent<tobrins::common::UILocale>();
    }
    if (GameObject* points = Owner().FindChild("PointsPanel/Points")) {
        points_ = points->GetComponent<AnimatedCounter>();
    }
    if (GameObject* panel = Owner().FindChild("PointsPanel")) {
        // The panel is kept, not the label in it, so the pulse scales the background picture
        // together with the number. The weak reference lets PulsePoints notice that the panel has
        // gone.
        pointsTransform_ = panel->Weak();
    }
    if (GameObject* countdown = Owner().FindChild("Countdown")) {
        countdown_ = countdown->GetComponent<VudovoravWindowCountdown>();
    }
    if (GameObject* joystick = Owner().FindChild("Joystick")) {
        joystick_.Reset(joystick->GetComponent<platform::ui::Joystick>());
    }
    if (GameObject* bars = Owner().FindChild("ProgressBars")) {
        progressBars_.Reset(bars->GetComponent<VudovoravProgressBarsView>());
    }
    if (timer_ != nullptr) {
        timer_->SetAliquotTime(0, 2);
    }
}

void VudovoravWindow::SetState(const VudovoravGameData& state) {
    const double left = state.Timer.count();
    if (timer_ != nullptr) {
        timer_->SetAliquotTime(VudovoravRules::WholeSecondsLeft(left), 2);
    }
    SetTimerAnimation(VudovoravRules::TimerTrigger(left));
    if (countdown_ != nullptr) {
        countdown_->SetGameTimer(left);
    }
    // A fall in points also sets the new value and starts a pulse, while an unchanged total lets
    // the running one finish. lastPoints_ starts at 0, so a first state with 0 points does
    // neither.
    if (state.Points != lastPoints_) {
        lastPoints_ = state.Points;
        pointsAnimationTimer_ = PointsAnimationSeconds;
        if (points_ != nullptr) {
            points_->SetValue(state.Points);
        }
    }
    // Outside the branch above, because the panel has to go on growing or shrinking in frames
    // where the points stay the same.
    PulsePoints(static_cast<float>(platform::time::FrameClock::Current().DeltaTime()));
}

// Stores the trigger before looking at timer_, so TimerAnimationState() follows the game without a
// label too. The colour is written when the trigger changes, not on each SetState.
void VudovoravWindow::SetTimerAnimation(std::string_view trigger) {
    if (trigger == timerAnimationState_) {
        return;
    }
    timerAnimationState_ = std::string(trigger);
    if (timer_ == nullptr) {
        return;
    }
    timer_->SetColor(trigger == VudovoravRules::StaticRedTrigger ? kStaticRedColour
                     : trigger == VudovoravRules::LowTimeTrigger ? kLowTimeColour
                                                                 : kTimerColour);
}

void VudovoravWindow::PulsePoints(float frameSeconds) {
    // A NaN would pass into the timer and the scale and stay there, and a negative step would
    // lengthen the pulse, so both count as no time.
    const float dt = std::isfinite(frameSeconds) ? std::max(frameSeconds, 0.0f) : 0.0f;
    pointsAnimationTimer_ = std::max(pointsAnimationTimer_ - dt, 0.0f);
    const float target = pointsAnimationTimer_ > 0.0f ? PointsAnimationMaxScale : 1.0f;
    if (std::fabs(target - pointsAnimationScale_) < 1e-4f) {
        return;
    }
    // The clamp makes a long frame land on the target: at dt = 0.1 the factor would be 1.2 and the
    // scale would overshoot 1.3 to 1.36.
    pointsAnimationScale_ +=
        (target - pointsAnimationScale_) * std::clamp(PointsAnimationLerp * dt, 0.0f, 1.0f);
    if (const auto panel = pointsTransform_.lock(); panel != nullptr && !panel->IsDestroyed()) {
        panel->GetTransform().localScale =
            platform::engine::Vector3{pointsAnimationScale_, pointsAnimationScale_, pointsAnimationScale_};
    }
}

VudovoravJoystickReading VudovoravWindow::Joystick() const {
    const platform::ui::Joystick* joystick = joystick_.Get();
    if (joystick == nullptr) {
        return {};
    }
    // Both points are passed on even when the stick is not held; the zero push is what tells the
    // caller that there is no input.
    return {joystick->BasePoint(), joystick->TouchPoint(), joystick->IsHeld() ? joystick->Magnitude() : 0.0f};
}

void VudovoravWindow::ShowProgressBars(const std::vector<VudovoravProgressBar*>& bars,
                                       platform::world::Camera* camera) {
    if (VudovoravProgressBarsView* view = progressBars_.Get()) {
        if (bars.empty()) {
            view->Clear();
        } else {
            view->Show(bars, camera);
        }
    }
}

void VudovoravWindow::HideJoystick() {
    if (platform::ui::Joystick* joystick = joystick_.Get()) {
        joystick->SetVisible(false);
    }
}

}  // namespace tobrins::vudovorav::view
