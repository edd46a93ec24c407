#pragma once

#include <memory>
#include <string_view>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/AbstractAdaptiveUI.h"
#include "ui/window/WindowCloseReason.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window {

// The base of every full-screen window view. Each view class names its template-table entry in a
// static ViewType and answers it from WindowType (the resource bar, asked for by its base's name,
// answers with its own). A template may give it a header close button at "Header/CloseButton".
//
// A window ends by publishing a reason on its close stream; the window stack then animates it
// out, removes it and destroys it. Closing twice publishes twice but animates once.
class BaseWindow : public common::AbstractAdaptiveUI {
public:
    // The view's own class, as the window tables and the non-closable list name it.
    virtual std::string_view WindowType() const = 0;

    void Close(WindowCloseReason reason);
    platform::reactive::Observable<WindowCloseReason> CloseStream() const {
        return closeStream_.AsObservable();
    }
    // The window's and its controller's subscriptions; cleared when the window starts closing.
    platform::reactive::CompositeDisposable& Disposable() { return disposable_; }

    bool IsDestroyed() const { return isDestroyed_; }
    bool IsClosed() const { return isClosed_; }
    // Switches the view's input; nothing once the view is gone.
    void SetIsInteractable(bool isInteractable);
    void Show();
    void Hide();

    platform::ui::Button* HeaderCloseButton() const { return headerCloseButton_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::task::Task<> CloseTask();

    platform::ui::ComponentRef<platform::ui::Button> headerCloseButton_;
    platform::reactive::Subject<WindowCloseReason> closeStream_;
    platform::reactive::CompositeDisposable disposable_;
    platform::task::Task<> closeTask_;
    bool isDestroyed_ = false;
    bool isClosed_ = false;
};

}  // namespace tobrins::ui::window
