#pragma once

#include <memory>
#include <string_view>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/AbstractAdaptiveUI.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::popup {

class ICloseConfirmation;

// The base of every popup view. A template builds its tree with BuildFrame: "Content", the part
// that scales in and out and whose input is switched, holding "CloseButton", the popup's close or
// OK button. Each view class names its template-table entry in a static ViewType.
//
// A popup ends only by Close: that cancels the view's token, stops the close button, makes the
// content non-interactive and fires CloseStream, which the popup manager takes as the start of
// its closing.
class BasePopupProvider : public common::AbstractAdaptiveUI {
public:
    // The frame every popup template has, its panel heightShare of the screen high; its "Content"
    // object.
    static platform::engine::GameObject& BuildFrame(platform::engine::GameObject& root, float heightShare);

    platform::ui::Button* CloseButton() const { return closeButton_.Get(); }
    platform::engine::GameObject* ContentRoot() const;

    void Close();
    // Asks the close confirmation first, when there is one; a false answer leaves the popup open.
    platform::task::Task<> CloseWithConfirmation();
    platform::reactive::Observable<platform::reactive::Unit> CloseStream() const {
        return closeStream_.AsObservable();
    }
    // The next click of the close button; that click also closes the view.
    platform::task::Task<> AwaitClose();

    const std::shared_ptr<ICloseConfirmation>& CloseConfirmation() const { return closeConfirmation_; }
    void SetCloseConfirmation(std::shared_ptr<ICloseConfirmation> confirmation) {
        closeConfirmation_ = std::move(confirmation);
    }
    // Cancelled by Close.
    platform::task::CancellationToken Token() const { return cancellation_.Token(); }
    bool IsClosing() const { return cancellation_.IsCancellationRequested(); }

    void SetIsPopupInteractive(bool isInteractive);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The view's own wiring, once its parts are bound.
    virtual void PopupAwake() {}

private:
    void OnCloseButtonClick();

    platform::ui::ComponentRef<platform::ui::Button> closeButton_;
    std::weak_ptr<platform::engine::GameObject> contentRoot_;
    platform::reactive::Subject<platform::reactive::Unit> closeStream_;
    platform::task::CancellationTokenSource cancellation_;
    platform::reactive::Disposable closeButtonSubscription_;
    std::shared_ptr<ICloseConfirmation> closeConfirmation_;
};

}  // namespace tobrins::ui::popup
