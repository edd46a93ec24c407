/*
 * Connects the first-load window to the start-up's state. Initialize moves the window under the
 * loading root and subscribes to the user data, the help desk and the help button.
 * SetLoadingProgress works apart from that: it runs a tween that updates the visible value, and
 * the window is drawn only while its object exists.
 */
#include "startup/roots/LoadingWindowController.h"

#include <utility>

#include "analytics/HelpDeskService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/reactive/Disposable.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/root/LoadingRoot.h"
#include "ui/root/UIProvider.h"
#include "ui/window/loading/MainLoadingWindowProvider.h"

namespace tobrins::startup {

namespace {

// Its place among the loading root's children: after the two reload windows.
constexpr std::size_t kFirstLoadingWindowSiblingIndex = 2;

}  // namespace

LoadingWindowController::LoadingWindowController(state::GlobalUserDataContainer& globalUser,
                                                 analytics::HelpDeskService& helpDeskService,
                                                 std::string applicationVersion)
    : globalUser_(globalUser),
      helpDeskService_(helpDeskService),
      applicationVersion_(std::move(applicationVersion)) {}

// The tween's callbacks hold this controller, so a running tween must end with it.
LoadingWindowController::~LoadingWindowController() {
    if (tween_.IsValid()) {
        tween_.Kill();
    }
}

void LoadingWindowController::Initialize(ui::UIProvider& uiProvider,
                                         ui::window::loading::MainLoadingWindowProvider* window) {
    if (window == nullptr) {
        return;
    }
    if (ui::LoadingRoot* loadingRoot = uiProvider.LoadingWindows()) {
        loadingRoot->SetFirstLoadingWindow(window);
    }
    platform::engine::GameObject& object = window->Owner();
    if (platform::engine::GameObject* parent = uiProvider.LoadingRoot()) {
        object.SetParent(parent, false);
        object.SetSiblingIndex(kFirstLoadingWindowSiblingIndex);
    }
    window_ = window;
    windowObject_ = object.Weak();
    window->Initialize(applicationVersion_);

    // The subscriptions are attached to the window's object, not to this controller.
    globalUser_.Initialized().Subscribe([this] { ShowPlayerUid(); }).AddTo(object);
    helpDeskService_.EnabledStream()
        .Subscribe([this] {
            // Looked up when the event arrives, because the window may have been destroyed since
            // subscribing.
            if (auto* shown = Window()) {
                shown->SetHelpButtonActive(true);
            }
        })
        .AddTo(object);
    window->HelpButtonClickStream().Subscribe([this] { helpDeskService_.ShowTechIssuesFAQ(); }).AddTo(object);
}

// If the bar shows 0.3 on its way to 0.5 when 0.8 is set, the old tween is killed and the new one
// runs from 0.3 to 0.8. LoadingProgress returns 0.8 at once, while VisibleProgress follows the
// tween.
void LoadingWindowController::SetLoadingProgress(float value) {
    loadingProgress_ = value;
    if (tween_.IsValid()) {
        // Where it stands: the next tween goes on from the value shown, not from the old target.
        tween_.Kill();
    }
    tween_ = platform::engine::tween::Tweens::To(
        platform::engine::tween::TweenTarget<float>{
            [this] { return visibleProgress_; }, [this](const float& shown) { ShowVisibleProgress(shown); }},
        value, ProgressTweenSeconds);
}

void LoadingWindowController::ShowVisibleProgress(float value) {
    // Stored before the window is looked up, so the tween advances without a window too.
    visibleProgress_ = value;
    if (auto* window = Window()) {
        window->ShowProgress(value);
    }
}

void LoadingWindowController::ShowPlayerUid() {
    if (auto* window = Window()) {
        window->ShowPlayerUid(globalUser_.AuthorizationData().ReadOnly().Uid());
    }
}

// Gives null before Initialize has taken a window, and again once the window's object is
// destroyed.
ui::window::loading::MainLoadingWindowProvider* LoadingWindowController::Window() const {
    const auto object = windowObject_.lock();
    return object != nullptr && !object->IsDestroyed() ? window_ : nullptr;
}

}  // namespace tobrins::startup
