/*
 * Draws a debug overlay with the frame rate, build details and two buttons, one opening the debug
 * console and one listing the languages. Build makes the object tree and Awake binds to it by
 * child name, so the names must agree. After that LateUpdate measures each frame, while Update
 * writes the latest figures into the label at a slower pace. The language buttons are made on
 * demand, from the locale codes known at the time of the press.
 */
#include "ui/debug/FpsCounterAndInfo.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/Locale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reactive/Disposable.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/debug/DebugConsoleContainer.h"

namespace tobrins::ui::debug {

namespace {

using platform::engine::GameObject;
namespace pui = platform::ui;

// Over everything, the loading window included.
constexpr int kFpsOverlaySortingOrder = 2000;

// Positions count from the parent's top-left corner, so a negative y goes down the screen. The
// caption ignores raycasts, which leaves presses to the image behind it, the button's target
// graphic.
pui::Button& FpsOverlayButton(GameObject& parent, const char* name, const char* caption,
                              pui::Vector2 position) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = pui::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetSizeDelta({120.0f, 48.0f});
    rect.SetAnchoredPosition(position);
    auto& image = object.AddComponent<pui::Image>();
    image.SetColor(pui::Color{0.2f, 0.2f, 0.2f, 0.8f});
    auto& button = object.AddComponent<pui::Button>();
    button.SetTargetGraphic(&image);
    GameObject& label = object.CreateChild("Text");
    pui::RectTransform::Of(label).StretchToParent();
    auto& text = label.AddComponent<pui::Text>();
    text.SetFontSize(22.0f);
    text.SetAlignment(pui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    text.SetText(caption);
    return button;
}

}  // namespace

FpsCounterAndInfo& FpsCounterAndInfo::Build(GameObject& root, DebugConsoleContainer* console) {
    pui::RectTransform::Of(root).StretchToParent();
    auto& canvas = common::ScreenCanvas::Add(root);
    canvas.SetSortingOrder(kFpsOverlaySortingOrder);
    canvas.SetOverrideSorting(true);

    GameObject& label = root.CreateChild("Label");
    auto& labelRect = pui::RectTransform::Of(label);
    labelRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    labelRect.SetPivot({0.0f, 1.0f});
    labelRect.SetSizeDelta({360.0f, 220.0f});
    labelRect.SetAnchoredPosition({8.0f, -8.0f});
    auto& text = label.AddComponent<pui::Text>();
    text.SetFontSize(20.0f);
    text.SetAlignment(pui::TextAnchor::UpperLeft);
    text.SetRaycastTarget(false);

    FpsOverlayButton(root, "CheatsButton", "Console", {440.0f, -40.0f});
    FpsOverlayButton(root, "LocaleButton", "Lang", {440.0f, -100.0f});
    GameObject& languages = root.CreateChild("LanguageRoot");
    auto& languagesRect = pui::RectTransform::Of(languages);
    languagesRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // With no size, the root's corners fall on one point, so the buttons inside can use the same
    // kind of top-left offsets as those outside.
    languagesRect.SetSizeDelta({0.0f, 0.0f});
    // A placeholder: as the root's single child, it tells ToggleLanguageButtons that the list is
    // still to be made.
    FpsOverlayButton(languages, "Language", "", {580.0f, -100.0f});

    auto& overlay = root.AddComponent<FpsCounterAndInfo>();
    // Stored after the component is added, which is fine because the click handler reads it only
    // when pressed. It may be null; the Console button then does nothing.
    overlay.console_ = console;
    return overlay;
}

void FpsCounterAndInfo::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    label_.Reset(&binder.Component<pui::Text>("Label"));
    cheatsButton_.Reset(&binder.Component<pui::Button>("CheatsButton"));
    localeButton_.Reset(&binder.Component<pui::Button>("LocaleButton"));
    languageRoot_ = &binder.Child("LanguageRoot");

    // Only an overlay at the top of the scene asks to survive scene loads; one under a parent is
    // left to that parent.
    if (Owner().Parent() == nullptr) {
        Owner().GetScene().Manager().DontDestroyOnLoad(Owner());
    }
    // The handler captures this, so the subscription is tied to the component and ends with it.
    cheatsButton_->OnClick()
        .Subscribe([this] {
            if (console_ != nullptr) {
                console_->Show();
            }
        })
        .AddTo(*this);
    localeButton_->OnClick().Subscribe([this] { ToggleLanguageButtons(); }).AddTo(*this);
    // Hidden only after the lookup above; the first press of the language button shows it.
    languageRoot_->SetActive(false);
}

// The frame-rate loop, at the end of each frame.
void FpsCounterAndInfo::LateUpdate() {
    if (disposed_) {
        return;
    }
    // Unscaled time keeps the reading true when the game is slowed or sped up.
    const double delta = platform::time::FrameClock::Current().UnscaledDeltaTime();
    // A frame with no elapsed time would divide by zero below, so it is left out of the average
    // too.
    if (delta <= 0.0) {
        return;
    }
    ++frames_;
    // A frame of 0.02 seconds reads as 50 frames per second.
    currentFps_ = static_cast<float>(1.0 / delta);
    sum_ += currentFps_;
    if (frames_ == FramesPerAverage) {
        // The mean of the per-frame rates with its fraction cut off, so 59.8 becomes 59. Until the
        // next full batch of frames, the label keeps showing this value.
        averageFps_ = std::trunc(sum_ / static_cast<float>(frames_));
        frames_ = 0;
        sum_ = 0.0f;
    }
}

// The label loop, every quarter of a second of game time.
void FpsCounterAndInfo::Update() {
    if (disposed_) {
        return;
    }
    sinceLabel_ += platform::time::FrameClock::Current().DeltaTime();
    if (sinceLabel_ < LabelSeconds) {
        return;
    }
    // Time past the limit is dropped rather than carried over: with frames of 0.1 seconds the
    // label changes every third frame, at 0.3 seconds.
    sinceLabel_ = 0.0;
    if (auto* label = label_.Get()) {
        label->SetText(LabelText());
    }
}

std::string FpsCounterAndInfo::LabelText() const {
    std::string text = fmt::format("fps: {:.1f}\n", currentFps_);
    // The average is already whole, and the cast prints it without a decimal point.
    text += fmt::format("avg: {}\n", static_cast<long>(averageFps_));
    text += "build " + CodeVersion;
    text += "\nbalance:\nmain: " + MainBalance;
    text += "\nevent: " + EventBalance;
    text += "\n";
    // The time, fast-forward and connection lines appear only when they apply, so the label's
    // height varies.
    if (!GameTime.empty()) {
        text += "time " + GameTime + "\n";
    }
    if (IsFastForwardCheatActive) {
        text += "Fast Forward!\n";
    }
    if (!InternetOk) {
        text += "No Internet\n";
    }
    text += Info;
    return text;
}

// Expects seconds already shifted to local time, as no time zone is applied here. For example,
// 86399 gives 01.01.70 23:59:59.
std::string FpsCounterAndInfo::FormatGameTime(std::int64_t localUnixSeconds) {
    const std::chrono::sys_seconds instant{std::chrono::seconds(localUnixSeconds)};
    // Rounding down, not towards zero, keeps the clock part positive before 1970: -1 gives
    // 31.12.69 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{instant - day};
    return fmt::format("{:02}.{:02}.{} {:02}:{:02}:{:02}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100,
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void FpsCounterAndInfo::ToggleLanguageButtons() {
    if (languageRoot_ == nullptr) {
        return;
    }
    languageRoot_->SetActive(!languageRoot_->ActiveSelf());
    // Visibility has been switched by now; the rest runs only while the root holds a single child,
    // which is taken to be the placeholder.
    if (languageRoot_->Children().size() != 1) {
        return;
    }
    GameObject& templateButton = *languageRoot_->Children().front();
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    const std::vector<std::string> codes =
        locale != nullptr ? locale->Storage().LocaleCodes() : std::vector<std::string>{};
    float y = -100.0f;
    for (const std::string& code : codes) {
        // Stepping before placing puts the first button at -156 and the second at -212. Buttons
        // are 48 high, which leaves a gap of 8 between them.
        y -= 56.0f;
        auto& button = FpsOverlayButton(*languageRoot_, code.c_str(), code.c_str(), {580.0f, y});
        button.OnClick()
            .Subscribe([code] {
                if (tobrins::common::Locale* current = tobrins::common::Locale::Instance()) {
                    current->SetLocale(code, true);
                }
            })
            .AddTo(button.Owner());
    }
    // Gone from the root at once, so that the next press sees the buttons it made.
    templateButton.SetParent(nullptr);
    platform::engine::Destroy(templateButton);
}

void FpsCounterAndInfo::Dispose() {
    // Stops both the measuring and the label updates; the label keeps its last text.
    disposed_ = true;
}

}  // namespace tobrins::ui::debug
