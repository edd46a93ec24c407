/*
 * Lays out the main loading window in code and then drives it. Build creates the parts first and
 * adds the component last, because Awake finds them by the same names and paths; a renamed part
 * must be changed in both places. The kind of window is set after the component is added, so the
 * hiding step runs from Awake and again from Build. After that the setters write to the references
 * Awake filled: Initialize brings up the start-up labels, ShowProgress moves the bar and its text
 * together, and ShowPlayerUid reveals the label that Initialize keeps hidden.
 */
#include "ui/window/loading/MainLoadingWindowProvider.h"

#include <cmath>

#include <fmt/format.h>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ViewSkin.h"

namespace tobrins::ui::window::loading {

namespace {

using platform::engine::GameObject;
namespace pui = platform::ui;

// Channels are 0..255 values divided down to 0..1, so 50 becomes about 0.196.
constexpr pui::Color kLoadingTrackColor{50.0f / 255.0f, 40.0f / 255.0f, 40.0f / 255.0f, 1.0f};
constexpr pui::Color kLoadingFillColor{110.0f / 255.0f, 210.0f / 255.0f, 90.0f / 255.0f, 1.0f};
constexpr float kLoadingBarHeight = 48.0f;
// Taken off each side of the track, which leaves the fill 48 - 2 * 6 = 36 units high.
constexpr float kLoadingFillInset = 6.0f;

// Raycasts are off, so the bar's pictures do not catch taps.
pui::Image& LoadingPlainImage(GameObject& object, pui::Color color) {
    auto& image = object.AddComponent<pui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Both anchors are the same point, a fraction of the parent, so the size delta is the label's
// whole size. A font size of 40 gives a rectangle of 700 by 80.
pui::Text& LoadingLabel(GameObject& parent, const char* name, pui::Vector2 anchor, float fontSize) {
    GameObject& child = parent.CreateChild(name);
    auto& rect = pui::RectTransform::Of(child);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta({700.0f, fontSize * 2.0f});
    auto& text = child.AddComponent<pui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(pui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// The UILocale sits on the object that has the Text, and its token names the string to show.
void LoadingLocaleLabel(GameObject& parent, const char* name, pui::Vector2 anchor, const char* token) {
    pui::Text& text = LoadingLabel(parent, name, anchor, 24.0f);
    text.Owner().AddComponent<tobrins::common::UILocale>().Token = token;
}

}  // namespace

MainLoadingWindowProvider& MainLoadingWindowProvider::Build(GameObject& root, bool isFirstLoading) {
    BuildFrame(root);

    GameObject& progressRoot = root.CreateChild("ProgressBarRoot");
    pui::RectTransform::Of(progressRoot).StretchToParent();
    GameObject& bar = progressRoot.CreateChild("Bar");
    auto& barRect = pui::RectTransform::Of(bar);
    // The anchors span 0.15 to 0.85 of the width and the delta adds nothing, so the bar takes 70%
    // of its parent's width. Vertically they meet, so the delta alone sets the height.
    barRect.SetAnchors({0.15f, 0.45f}, {0.85f, 0.45f});
    barRect.SetSizeDelta({0.0f, kLoadingBarHeight});
    LoadingPlainImage(bar, kLoadingTrackColor);
    GameObject& fillArea = bar.CreateChild("FillArea");
    pui::RectTransform::Of(fillArea).StretchToParent({kLoadingFillInset, kLoadingFillInset},
                                                     {-kLoadingFillInset, -kLoadingFillInset});
    GameObject& fill = fillArea.CreateChild("Fill");
    auto& fillRect = pui::RectTransform::Of(fill);
    fillRect.StretchToParent();
    LoadingPlainImage(fill, kLoadingFillColor);
    auto& slider = bar.AddComponent<pui::Slider>();
    slider.SetFillRect(&fillRect);
    // The player cannot drag the bar; its value comes from ShowProgress.
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0.0f);
    LoadingLabel(progressRoot, "ProgressText", {0.5f, 0.52f}, 40.0f).SetText(ProgressText(0.0f));

    LoadingLocaleLabel(root, "IdLabel", {0.5f, 0.08f}, "LoadingWindow.Id");
    LoadingLocaleLabel(root, "VersionLabel", {0.5f, 0.05f}, "LoadingWindow.Version");
    LoadingLocaleLabel(root, "PlayerUid", {0.5f, 0.11f}, "LoadingWindow.PlayerId");

    // The root is what gets switched on and off; the button inside only fills it.
    GameObject& helpRoot = root.CreateChild("HelpButtonRoot");
    auto& helpRootRect = pui::RectTransform::Of(helpRoot);
    helpRootRect.SetAnchors({0.9f, 0.95f}, {0.9f, 0.95f});
    helpRootRect.SetSizeDelta({96.0f, 96.0f});
    GameObject& help = helpRoot.CreateChild("HelpButton");
    pui::RectTransform::Of(help).StretchToParent();
    auto& helpImage = help.AddComponent<pui::Image>();
    help.AddComponent<pui::Button>().SetTargetGraphic(&helpImage);
    // This label is 700 by 96, far wider than the 96-unit button, but it takes no raycasts and so
    // does not widen the area that reacts to taps.
    LoadingLabel(help, "Label", {0.5f, 0.5f}, 48.0f).SetText("?");
    // Shown only once the help desk reports that it is there.
    helpRoot.SetActive(false);

    // Built before and outside the view templates, so it takes the pack's frames itself.
    ui::common::ViewSkin::Apply(root);
    // Added once all the children exist, since Awake looks them up by path.
    auto& window = root.AddComponent<MainLoadingWindowProvider>();
    // The flag starts as true, so an Awake that ran inside AddComponent has hidden nothing yet.
    window.isFirstLoading_ = isFirstLoading;
    // The component may have woken before it knew its kind.
    window.ShowOnlyWhatItsKindShows();
    return window;
}

// Multiplies by 100 and rounds: 0.125 gives 12.5 and shows 12%, 0.375 gives 37.5 and shows 38%.
// The value is not clamped, so 1.5 would show 150%.
std::string MainLoadingWindowProvider::ProgressText(float progress) {
    // lrint has no defined result for NaN, so NaN is shown as 0%.
    const float shown = std::isnan(progress) ? 0.0f : progress;
    // The default rounding mode rounds halves to the even neighbour.
    const long percent = std::lrint(static_cast<double>(shown) * 100.0);
    // The percentage is made first and then put into the outer format, so 0.5 gives "Loading...
    // 50%". The runtime wrapper is needed because the format is passed as a string built at run
    // time.
    return fmt::format(fmt::runtime(std::string(ProgressFormat)), fmt::format("{}%", percent));
}

// The paths here repeat the names given in Build and must stay equal to them.
void MainLoadingWindowProvider::Awake() {
    AbstractLoadingWindow::Awake();
    const platform::engine::ViewBinder binder(Owner());
    progressBarRoot_ = &binder.Child("ProgressBarRoot");
    progressBarSlider_.Reset(&binder.Component<pui::Slider>("ProgressBarRoot/Bar"));
    progressBarText_.Reset(&binder.Component<pui::Text>("ProgressBarRoot/ProgressText"));
    idLabel_.Reset(&binder.Component<tobrins::common::UILocale>("IdLabel"));
    versionLabel_.Reset(&binder.Component<tobrins::common::UILocale>("VersionLabel"));
    playerUid_.Reset(&binder.Component<tobrins::common::UILocale>("PlayerUid"));
    helpButtonRoot_ = &binder.Child("HelpButtonRoot");
    helpButton_.Reset(&binder.Component<pui::Button>("HelpButtonRoot/HelpButton"));

    Adapt();
    ShowOnlyWhatItsKindShows();
}

// It only switches parts off and never on, so running it twice changes nothing more.
void MainLoadingWindowProvider::ShowOnlyWhatItsKindShows() {
    if (isFirstLoading_) {
        return;
    }
    for (const char* path :
         {"ProgressBarRoot/Bar", "IdLabel", "VersionLabel", "PlayerUid", "HelpButtonRoot"}) {
        if (GameObject* part = Owner().FindChild(path)) {
            part->SetActive(false);
        }
    }
}

// Switches its parts on without looking at the window's kind, so it belongs to the first-load
// window.
void MainLoadingWindowProvider::Initialize(std::string_view applicationVersion) {
    if (auto* slider = progressBarSlider_.Get()) {
        slider->Owner().SetActive(true);
    }
    if (progressBarRoot_ != nullptr) {
        progressBarRoot_->SetActive(true);
    }
    if (auto* text = progressBarText_.Get()) {
        text->SetText(ProgressText(0.0f));
    }
    // The window showed before the string tables were there: its texts are read again now.
    for (auto* label : {idLabel_.Get(), versionLabel_.Get(), playerUid_.Get()}) {
        if (label != nullptr) {
            // Setting the label's own token again makes it look its text up anew; the parameters
            // follow afterwards.
            label->SetNewToken(label->Token);
        }
    }
    if (auto* id = idLabel_.Get()) {
        id->Owner().SetActive(true);
        id->SetParams({tobrins::common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier()});
    }
    if (auto* version = versionLabel_.Get()) {
        version->Owner().SetActive(true);
        version->SetParams({std::string(applicationVersion)});
    }
    if (auto* uid = playerUid_.Get()) {
        uid->Owner().SetActive(false);
    }
}

// On a reload window the call is ignored, whichever value is passed.
void MainLoadingWindowProvider::SetHelpButtonActive(bool isActive) {
    if (isFirstLoading_ && helpButtonRoot_ != nullptr) {
        helpButtonRoot_->SetActive(isActive);
    }
}

void MainLoadingWindowProvider::ShowProgress(float progress) {
    if (auto* text = progressBarText_.Get()) {
        text->SetText(ProgressText(progress));
    }
    if (auto* slider = progressBarSlider_.Get()) {
        slider->SetValueWithoutNotify(progress);
    }
}

// An id of 0 counts as not known: the label keeps the state it had, shown or hidden.
void MainLoadingWindowProvider::ShowPlayerUid(int uid) {
    auto* label = playerUid_.Get();
    if (label == nullptr || uid == 0) {
        return;
    }
    label->Owner().SetActive(true);
    label->SetParams({uid});
}

GameObject* MainLoadingWindowProvider::HelpButtonRoot() const {
    return helpButtonRoot_;
}

// The button reference is filled in Awake, so the component must have woken before this is called.
platform::reactive::Observable<platform::reactive::Unit> MainLoadingWindowProvider::HelpButtonClickStream()
    const {
    return helpButton_->OnClick();
}

}  // namespace tobrins::ui::window::loading
