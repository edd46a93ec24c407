/*
 * Opens, tracks and closes windows, keeping one record per window in a list in opening order. Open
 * raises the input blocker, builds the view and hands it to SetupWindow, which starts the opening
 * animation, listens for the view's close and has the other closable windows close. A published
 * close leads through OnWindowClosed and the closing animation to Remove, which takes the record
 * off the list and destroys the object. Animation ends and waits can arrive late, so they hold
 * weak references or a cancellation token, and flags on the record keep repeated steps harmless.
 */
#include "ui/window/WindowController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Waits.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/IGoBackButton.h"
#include "ui/window/IWindowOpenCloseAnimation.h"
#include "ui/window/WindowCloseReason.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::GameObject;

// Drawn over the ordinary windows, on their own roots.
constexpr std::string_view kBottomHud = "BottomHudComponentWindow";
constexpr std::string_view kResourceBar = "AbstractResourceWindowProvider";
constexpr std::string_view kVudovoravWindow = "VudovoravWindow";

// Call it from a catch block: std::current_exception is null when no exception is being handled.
void LogWindowError(std::string_view context, std::string_view type) {
    tobrins::common::ExceptionExtensions::LogTobrinsException(
        tobrins::common::ExceptionExtensions::AddData(std::current_exception(), "WindowType",
                                                      std::string(type)),
        context);
}

}  // namespace

// The record of one window. The list shares its ownership, while callbacks keep weak pointers to
// it, so a late callback finds nothing once the record is gone.
struct WindowController::OpenWindow {
    explicit OpenWindow(std::string_view requestedType) : requested(requestedType) {}

    // The name the caller asked for, which picks the parent and the opening animation. The type
    // below is what the view itself reports; the list queries and the closing steps use that one.
    std::string requested;
    std::string type;
    BaseWindow* view = nullptr;
    std::weak_ptr<GameObject> object;
    // True while this window accounts for one count on the blocker; IsAnyWindowOpening reads it
    // too.
    bool holdsBlocker = false;
    bool isClosing = false;
    bool isRemoved = false;

    // The view is a raw pointer, so it may be followed only while the object that carries it still
    // exists. Check this before using the view after foreign code has run.
    bool IsAlive() const {
        const auto owner = object.lock();
        return view != nullptr && owner != nullptr && !owner->IsDestroyed();
    }
};

// The roots, blocker, factory and HUD are kept by reference or pointer and must outlive the
// controller.
WindowController::WindowController(const UIProvider& roots, UIBlockerService& blocker,
                                   TemplateSource templates, WindowControllerFactory& factory,
                                   IGoBackButton* hud)
    : roots_(roots), blocker_(blocker), templates_(std::move(templates)), factory_(factory), hud_(hud) {}

WindowController::~WindowController() {
    *alive_ = false;
    // The waits' conditions read this object's list, so they are canceled before the members go.
    waits_.Cancel();
    if (windowOpenCloseAnimation_ != nullptr) {
        windowOpenCloseAnimation_->Stop();
    }
    // The blocker outlives the scene: an open cut short gives its count back.
    for (const auto& window : openedWindows_) {
        ReleaseBlocker(*window);
    }
}

// The animation controller subscribes before the flag turns true, so whoever opens a window in
// answer to the flag already has its tab position followed.
void WindowController::Initialize() {
    animationController_.Initialize(*this);
    isInitialized_.SetValue(true);
}

// Drops the subscriptions and the pending go-back clicks; the open windows stay as they are.
void WindowController::Dispose() {
    animationController_.Dispose();
    goBack_.Clear();
}

void WindowController::AttachGoBackButton(GameObject& caller, BaseWindow* window) {
    if (window == nullptr) {
        // The window never opened: the caller stays as it was.
        return;
    }
    const auto open = OpenWindows();
    // Checked before the caller is hidden, so it is not left invisible with no button to bring it
    // back.
    if (hud_ == nullptr || std::find(open.begin(), open.end(), kBottomHud) == open.end()) {
        platform::log::Logger::Error("BottomHudComponentWindow not found!");
        return;
    }
    caller.SetActive(false);
    hud_->SetGoBackButtonVisible(true);
    // Either may be gone by the click: a closed window or a destroyed caller is left alone.
    auto callerObject = caller.Weak();
    auto windowObject = window->Owner().Weak();
    IGoBackButton* hud = hud_;
    // First ends the subscription after one click. The handler captures the HUD pointer and weak
    // objects instead of this controller.
    goBack_.Add(hud_->GoBackClicked().First().Subscribe(
        [hud, callerObject, windowObject, window](const platform::reactive::Unit&) {
            hud->SetGoBackButtonVisible(false);
            if (const auto object = callerObject.lock(); object != nullptr && !object->IsDestroyed()) {
                object->SetActive(true);
            }
            // The raw window pointer is used only after its object is found alive.
            if (const auto object = windowObject.lock(); object != nullptr && !object->IsDestroyed()) {
                window->Close(WindowCloseReason::ReturnToBack);
            }
        }));
}

bool WindowController::IsNonClosable(std::string_view type) {
    return std::find(std::begin(NonClosableWindows), std::end(NonClosableWindows), type) !=
           std::end(NonClosableWindows);
}

// Only the bottom panel and two overlay types have roots of their own; the remaining HUD windows
// share the ordinary window root.
GameObject* WindowController::ParentOf(std::string_view type) const {
    if (type == kBottomHud) {
        return roots_.BottomPanelRoot();
    }
    if (type == kResourceBar || type == kVudovoravWindow) {
        return roots_.ResourceRoot();
    }
    return roots_.WindowRoot();
}

// Returns the view while it is still animating in, or null after any failure. Failures are logged
// here and exceptions do not reach the caller.
BaseWindow* WindowController::Open(std::string_view type, WindowSource source,
                                   BaseWindow* (*windowOf)(GameObject&)) {
    // A duplicate is only noted in the log and opening goes on; an older closable window then
    // closes along with the others in SetupWindow.
    if (FirstOpen([type](BaseWindow& open) { return open.WindowType() == type; }, false) != nullptr) {
        platform::log::Logger::Log("{} already opened", type);
    }
    // Raised before any work that can fail. From here each way out must lower it: the early
    // returns and Abandon do so at once, a successful open when its animation ends.
    blocker_.Register();
    auto window = std::make_shared<OpenWindow>(type);
    window->holdsBlocker = true;
    try {
        const platform::engine::ViewTemplate found =
            templates_ ? templates_(type) : platform::engine::ViewTemplate();
        GameObject* parent = ParentOf(type);
        if (found.IsEmpty() || parent == nullptr) {
            platform::log::Logger::Error("Windows> No template for the window \"{}\"; it is not opened",
                                         type);
            ReleaseBlocker(*window);
            return nullptr;
        }
        GameObject* instance = found.Instantiate(*parent);
        if (instance == nullptr) {
            platform::log::Logger::Error("Windows> The template of the window \"{}\" could not be built",
                                         type);
            ReleaseBlocker(*window);
            return nullptr;
        }
        window->object = instance->Weak();
        window->view = windowOf(*instance);
        if (window->view == nullptr) {
            platform::log::Logger::Error("Windows> The template of the window \"{}\" has no {} view", type,
                                         type);
            // An instance already exists at this point, so it has to be destroyed as well as the
            // blocker released.
            Abandon(window);
            return nullptr;
        }
        window->type = std::string(window->view->WindowType());
        // Must come before SetupWindow: the animation controller learns the coming tab's position
        // here, and the windows that close for it slide according to that position.
        beforeOpen_.OnNext({source, std::string(type)});
        if (!IsNonClosable(type)) {
            beforeClosableOpen_.OnNext(std::string(type));
        }
        SetupWindow(window);
        // Added after SetupWindow, so the closing pass started there does not take the new window
        // for one of the others.
        openedWindows_.push_back(window);
        // Must follow SetupWindow, because it makes this window the last opened one; earlier, the
        // opening animation would compare the window with itself and scale.
        openObject_.OnNext({source, window->view});
        open_.OnNext(window->type);
        if (!IsNonClosable(window->type)) {
            closableOpen_.OnNext(window->type);
        }
    } catch (...) {
        LogWindowError("Open window error.", type);
        Abandon(window);
        return nullptr;
    }
    // A subscriber may have destroyed the window during the announcements above.
    return window->IsAlive() ? window->view : nullptr;
}

void WindowController::SetupWindow(const std::shared_ptr<OpenWindow>& window) {
    BaseWindow& view = *window->view;
    view.Adapt();
    std::weak_ptr<OpenWindow> weak = window;
    std::weak_ptr<bool> alive = alive_;
    // The end checks both the controller and the record, since the animation may outlive either of
    // them.
    Play(animationController_.GetAnimationOnOpen(window->requested, view.Owner()), true, [this, alive, weak] {
        if (const auto opened = weak.lock(); opened != nullptr && !alive.expired()) {
            ReleaseBlocker(*opened);
        }
    });
    // The subscription lives in the view's own disposables, which OnWindowClosed clears.
    view.Disposable().Add(view.CloseStream().Subscribe([this, weak](WindowCloseReason) {
        if (const auto closing = weak.lock()) {
            OnWindowClosed(closing);
        }
    }));
    // The closing is not awaited, so the new window comes in while the old ones go out. Its wait
    // is ended by the token if the controller goes first.
    CloseAllClosables().Forget();
}

void WindowController::OnWindowClosed(const std::shared_ptr<OpenWindow>& window) {
    // A second close request during the closing animation must not announce or animate again.
    if (window->isClosing) {
        return;
    }
    window->isClosing = true;
    try {
        window->view->Disposable().Clear();
        beforeClose_.OnNext(window->type);
        // The subscribers just notified may have destroyed the object; with nothing left to
        // animate, the record is removed directly.
        if (!window->IsAlive()) {
            Remove(window);
            return;
        }
        std::weak_ptr<OpenWindow> weak = window;
        std::weak_ptr<bool> alive = alive_;
        Play(animationController_.GetAnimationOnClose(window->type, window->view->Owner()), false,
             [this, alive, weak] {
                 if (const auto closed = weak.lock(); closed != nullptr && !alive.expired()) {
                     Remove(closed);
                 }
             });
    } catch (...) {
        // A failed close still takes the window off the list, otherwise the waits for closed
        // windows would not complete.
        LogWindowError("Close window error.", window->type);
        Remove(window);
    }
}

void WindowController::Play(std::unique_ptr<IWindowOpenCloseAnimation> animation, bool isOpen,
                            std::function<void()> onComplete) {
    // The flag is shared by the copies of the end given to the animation and kept in
    // animationEnd_, so whichever runs first wins. It is set before onComplete, which makes a
    // nested call do nothing.
    auto done = std::make_shared<bool>(false);
    auto end = [done, onComplete = std::move(onComplete)] {
        if (!*done) {
            *done = true;
            onComplete();
        }
    };
    // Stored before the start, so code run by the animation can already stop it.
    windowOpenCloseAnimation_ = std::shared_ptr<IWindowOpenCloseAnimation>(std::move(animation));
    animationEnd_ = end;
    if (isOpen) {
        windowOpenCloseAnimation_->Open(end);
    } else {
        windowOpenCloseAnimation_->Close(end);
    }
}

void WindowController::Remove(const std::shared_ptr<OpenWindow>& window) {
    if (window->isRemoved) {
        return;
    }
    window->isRemoved = true;
    // A record that is not in the list is neither announced nor destroyed here.
    const auto found = std::find(openedWindows_.begin(), openedWindows_.end(), window);
    if (found == openedWindows_.end()) {
        return;
    }
    openedWindows_.erase(found);
    // Subscribers see a list without the window, while its object has not been destroyed yet.
    close_.OnNext(window->type);
    if (const auto object = window->object.lock(); object != nullptr && !object->IsDestroyed()) {
        platform::engine::Destroy(*object);
    }
}

// Undoes an open that failed, without a close announcement. Marking the record removed makes a
// later Remove from an animation end do nothing, and the erase has no effect if the window had not
// been listed.
void WindowController::Abandon(const std::shared_ptr<OpenWindow>& window) {
    ReleaseBlocker(*window);
    window->isRemoved = true;
    std::erase(openedWindows_, window);
    if (const auto object = window->object.lock(); object != nullptr && !object->IsDestroyed()) {
        platform::engine::Destroy(*object);
    }
}

// Safe to repeat: the flag is lowered before the count, so one window gives back exactly one
// Unregister.
void WindowController::ReleaseBlocker(OpenWindow& window) {
    if (window.holdsBlocker) {
        window.holdsBlocker = false;
        blocker_.Unregister();
    }
}

void WindowController::DropGone() {
    // A copy is walked because Remove erases from the list and notifies subscribers, who may
    // change it further.
    const auto snapshot = openedWindows_;
    for (const auto& window : snapshot) {
        if (!window->IsAlive()) {
            ReleaseBlocker(*window);
            Remove(window);
        }
    }
}

// Searches in opening order, so the oldest match wins. With onlyLive, a view that reports itself
// destroyed is skipped even if its object still exists.
BaseWindow* WindowController::FirstOpen(const std::function<bool(BaseWindow&)>& matches,
                                        bool onlyLive) const {
    for (const auto& window : openedWindows_) {
        if (!window->IsAlive() || (onlyLive && window->view->IsDestroyed())) {
            continue;
        }
        if (matches(*window->view)) {
            return window->view;
        }
    }
    return nullptr;
}

// A condition that already holds completes without waiting; otherwise it is polled until it holds
// or the token is canceled.
platform::task::Task<> WindowController::WaitFor(std::function<bool()> condition) {
    if (condition()) {
        co_return;
    }
    co_await platform::task::WaitUntil(std::move(condition), waits_.Token());
}

std::vector<std::string> WindowController::OpenWindows() const {
    std::vector<std::string> types;
    types.reserve(openedWindows_.size());
    for (const auto& window : openedWindows_) {
        types.push_back(window->type);
    }
    return types;
}

// An empty list counts as true.
bool WindowController::IsOnlyNotClosableWindowsOpened() const {
    return std::all_of(openedWindows_.begin(), openedWindows_.end(),
                       [](const auto& window) { return IsNonClosable(window->type); });
}

bool WindowController::IsAnyWindowOpening() const {
    return std::any_of(openedWindows_.begin(), openedWindows_.end(),
                       [](const auto& window) { return window->holdsBlocker; });
}

// Unlike the check above, a closed window still animating out does not count. With the HUD and one
// such window listed, this gives true and IsOnlyNotClosableWindowsOpened gives false.
bool WindowController::IsOnlyNotClosableWindowsOpenAndActive() const {
    return std::all_of(openedWindows_.begin(), openedWindows_.end(), [](const auto& window) {
        return IsNonClosable(window->type) || (window->view != nullptr && window->view->IsClosed());
    });
}

bool WindowController::IsWindowOpenAndActive(std::string_view type) const {
    return std::any_of(openedWindows_.begin(), openedWindows_.end(), [type](const auto& window) {
        if (window->type != type || !window->IsAlive() || window->isClosing || window->view->IsClosed()) {
            return false;
        }
        const auto owner = window->object.lock();
        return owner != nullptr && owner->ActiveInHierarchy();
    });
}

platform::task::Task<> WindowController::AwaitAllWindowsClosed() {
    co_await WaitFor([this] {
        // A window destroyed without closing would otherwise stay listed and hold up the wait.
        DropGone();
        return IsOnlyNotClosableWindowsOpened();
    });
}

platform::task::Task<> WindowController::CloseAllClosables() {
    // Closing can change the list while it is walked, so the loop uses a copy.
    const auto snapshot = openedWindows_;
    for (const auto& window : snapshot) {
        if (!IsNonClosable(window->type) && window->IsAlive()) {
            window->view->Close(WindowCloseReason::CloseAllClosables);
        }
    }
    // The condition looks at the current list, so closable windows opened in the meantime are
    // waited for too.
    co_await AwaitAllWindowsClosed();
}

platform::task::Task<> WindowController::ClearAll() {
    // The stopped animation's end comes after the announcement: nothing closes before it.
    const std::function<void()> stoppedEnd = StopAnimation();
    beforeCleared_.OnNext();
    if (stoppedEnd) {
        stoppedEnd();
    }
    // Copied after the stopped end has run, since that end may already have removed a window.
    const auto snapshot = openedWindows_;
    for (const auto& window : snapshot) {
        if (window->IsAlive()) {
            window->view->Close(WindowCloseReason::ClearAll);
        }
    }
    co_await WaitFor([this] {
        DropGone();
        return openedWindows_.empty();
    });
}

// Changes visibility alone: the windows stay in the list and no stream reports it.
void WindowController::HideAll() {
    for (const auto& window : openedWindows_) {
        if (window->IsAlive()) {
            window->view->Hide();
        }
    }
}

void WindowController::ShowAll() {
    for (const auto& window : openedWindows_) {
        if (window->IsAlive()) {
            window->view->Show();
        }
    }
}

void WindowController::WindowAnimationStop() {
    // What the stopped animation would have done at its end still happens.
    if (const std::function<void()> end = StopAnimation()) {
        end();
    }
}

std::function<void()> WindowController::StopAnimation() {
    // Both members are emptied before Stop, so a second call finds nothing to stop, and a new
    // animation started by the returned end is remembered without being overwritten.
    const auto animation = std::exchange(windowOpenCloseAnimation_, nullptr);
    auto end = std::exchange(animationEnd_, nullptr);
    if (animation == nullptr) {
        return nullptr;
    }
    animation->Stop();
    // If the animation had already finished, this end has run and calling it again does nothing.
    return end;
}

}  // namespace tobrins::ui::window
