#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "ui/window/WindowAnimationController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WindowSource.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui {
class UIBlockerService;
class UIProvider;
}  // namespace tobrins::ui

namespace tobrins::ui::window {

class BaseWindow;
class IGoBackButton;
class IWindowOpenCloseAnimation;

// The stack of the game scene's full-screen windows: the HUD's five windows stay open, and opening
// any other window closes every other one that is not a HUD window. A window is opened by its view
// type, made from the template the current mode's table names, animated in while input is
// blocked, kept in the list of open windows in opening order, and animated out and destroyed once
// it publishes a close reason.
//
// A window that cannot open (no template, a broken one, a failure while it is set up) is logged
// with its type, announces nothing and leaves nothing behind; the blocker it raised is lowered in
// every case. ClearAll ends the animation it stops as it would have ended, so an open under way
// gives the input back and a close under way leaves the list.
class WindowController {
public:
    using TemplateSource = std::function<platform::engine::ViewTemplate(std::string_view viewType)>;
    using SourceAndType = std::pair<WindowSource, std::string>;
    using SourceAndWindow = std::pair<WindowSource, BaseWindow*>;

    // The HUD's windows, never closed by opening another.
    static constexpr std::string_view NonClosableWindows[] = {
        "BottomHudComponentWindow", "AbstractResourceWindowProvider", "MiddleHudComponentWindow",
        "MainResourcesWindowProvider", "EventResourceWindowProvider"};

    // Without a HUD no window gets a go-back button.
    WindowController(const UIProvider& roots, UIBlockerService& blocker, TemplateSource templates,
                     WindowControllerFactory& factory, IGoBackButton* hud = nullptr);
    ~WindowController();
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    void Initialize();
    void Dispose();
    platform::reactive::ReadOnlyReactiveProperty<bool> IsInitialized() const { return isInitialized_; }

    // The new window as soon as it exists (it is still animating in); none when it cannot open.
    template <typename T>
    platform::task::Task<T*> ShowWindowOfType(WindowSource source) {
        BaseWindow* window = Open(T::ViewType, source, &WindowOf<T>);
        return platform::task::Task<T*>::FromResult(dynamic_cast<T*>(window));
    }

    // Opens T over the caller: while the HUD's bottom window is open, the caller's object is hidden
    // behind the go-back button until its first click, which brings the caller back and closes T.
    template <typename T>
    platform::task::Task<T*> ShowWindowWithGoBackButton(platform::engine::GameObject& caller,
                                                        WindowSource source) {
        T* window = co_await ShowWindowOfType<T>(source);
        AttachGoBackButton(caller, window);
        co_return window;
    }

    template <typename T>
    std::shared_ptr<T> CreateController() {
        return factory_.Construct<T>();
    }
    const WindowControllerFactory& Factory() const { return factory_; }

    template <typename T>
    bool IsWindowOpenedOfType() const {
        return FirstOpen([](BaseWindow& window) { return dynamic_cast<T*>(&window) != nullptr; }, false) !=
               nullptr;
    }
    // The first open window that is a T and is not closed yet.
    template <typename T>
    bool TryGetOpenedWindowOfType(T*& window) const {
        window = dynamic_cast<T*>(
            FirstOpen([](BaseWindow& open) { return dynamic_cast<T*>(&open) != nullptr; }, true));
        return window != nullptr;
    }
    template <typename T>
    platform::task::Task<T*> GetWindowOfTypeAsync() {
        T* window = nullptr;
        co_await WaitFor([this, &window] {
            window = dynamic_cast<T*>(
                FirstOpen([](BaseWindow& open) { return dynamic_cast<T*>(&open) != nullptr; }, false));
            return window != nullptr;
        });
        co_return window;
    }

    // The runtime types of the open windows, in opening order.
    std::vector<std::string> OpenWindows() const;
    static bool IsNonClosable(std::string_view type);
    bool IsOnlyNotClosableWindowsOpened() const;
    // A window is still coming in (and holds the input blocker).
    bool IsAnyWindowOpening() const;
    bool IsOnlyNotClosableWindowsOpenAndActive() const;
    // A window of that type is open, not on its way out, and shown.
    bool IsWindowOpenAndActive(std::string_view type) const;
    platform::task::Task<> AwaitAllWindowsClosed();
    // Closes every window outside the HUD; completes once none is open.
    platform::task::Task<> CloseAllClosables();
    // Closes every window, the HUD's too; completes once the list is empty.
    platform::task::Task<> ClearAll();
    void HideAll();
    void ShowAll();
    // Stops the animation started last, ending it as it would have ended.
    void WindowAnimationStop();

    platform::reactive::Observable<SourceAndType> BeforeWindowOpenStream() const { return beforeOpen_; }
    platform::reactive::Observable<std::string> BeforeClosableWindowOpenStream() const {
        return beforeClosableOpen_;
    }
    platform::reactive::Observable<SourceAndWindow> WindowOpenStreamObject() const { return openObject_; }
    platform::reactive::Observable<std::string> WindowsOpenStream() const { return open_; }
    platform::reactive::Observable<std::string> ClosableWindowOpenStream() const { return closableOpen_; }
    platform::reactive::Observable<std::string> BeforeWindowsCloseStream() const { return beforeClose_; }
    platform::reactive::Observable<std::string> WindowsCloseStream() const { return close_; }
    platform::reactive::Observable<platform::reactive::Unit> BeforeWindowsClearedStream() const {
        return beforeCleared_;
    }

private:
    struct OpenWindow;

    template <typename T>
    static BaseWindow* WindowOf(platform::engine::GameObject& object) {
        return object.GetComponent<T>();
    }

    void AttachGoBackButton(platform::engine::GameObject& caller, BaseWindow* window);
    BaseWindow* Open(std::string_view type, WindowSource source,
                     BaseWindow* (*windowOf)(platform::engine::GameObject&));
    void SetupWindow(const std::shared_ptr<OpenWindow>& window);
    void OnWindowClosed(const std::shared_ptr<OpenWindow>& window);
    void Remove(const std::shared_ptr<OpenWindow>& window);
    void Abandon(const std::shared_ptr<OpenWindow>& window);
    void ReleaseBlocker(OpenWindow& window);
    // Starts the animation and remembers it with its end, run once however it ends.
    void Play(std::unique_ptr<IWindowOpenCloseAnimation> animation, bool isOpen,
              std::function<void()> onComplete);
    // Stops the animation started last and gives its end, not run yet.
    std::function<void()> StopAnimation();
    // Windows whose view went without closing leave the list.
    void DropGone();
    platform::engine::GameObject* ParentOf(std::string_view type) const;
    BaseWindow* FirstOpen(const std::function<bool(BaseWindow&)>& matches, bool onlyLive) const;
    platform::task::Task<> WaitFor(std::function<bool()> condition);

    const UIProvider& roots_;
    UIBlockerService& blocker_;
    TemplateSource templates_;
    WindowControllerFactory& factory_;
    IGoBackButton* hud_;
    // The go-back buttons waiting for their click.
    platform::reactive::CompositeDisposable goBack_;
    WindowAnimationController animationController_;
    std::vector<std::shared_ptr<OpenWindow>> openedWindows_;
    platform::reactive::Subject<SourceAndType> beforeOpen_;
    platform::reactive::Subject<std::string> beforeClosableOpen_;
    platform::reactive::Subject<SourceAndWindow> openObject_;
    platform::reactive::Subject<std::string> open_;
    platform::reactive::Subject<std::string> closableOpen_;
    platform::reactive::Subject<std::string> beforeClose_;
    platform::reactive::Subject<std::string> close_;
    platform::reactive::Subject<platform::reactive::Unit> beforeCleared_;
    platform::reactive::ReactiveProperty<bool> isInitialized_{false};
    std::shared_ptr<IWindowOpenCloseAnimation> windowOpenCloseAnimation_;
    std::function<void()> animationEnd_;
    // Animation ends that outlive the stack find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Canceled when the stack goes: the waits on it (those left running by the opens' closing of
    // the other windows too) end then instead of reading it from later frames.
    platform::task::CancellationTokenSource waits_;
};

}  // namespace tobrins::ui::window
