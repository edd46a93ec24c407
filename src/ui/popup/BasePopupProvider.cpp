/*
 * Builds the common popup frame, binds its parts when the view awakes and turns a click on the
 * close button into the view's end. A click goes through CloseWithConfirmation, which may ask
 * first, and then to Close, which announces the closing on closeStream_. Close and OnDestroy
 * cancel the same token, so code waiting on it learns of either, but OnDestroy itself fires no
 * close signal.
 */
#include "ui/popup/BasePopupProvider.h"

#include <exception>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/ICloseConfirmation.h"

namespace tobrins::ui::popup {
namespace {

using platform::engine::GameObject;

constexpr const char* kContent = "Content";
// Path from the popup's root; it has to match the names BuildFrame gives the content and its
// button, or Awake finds no button.
constexpr const char* kCloseButton = "Content/CloseButton";

}  // namespace

GameObject& BasePopupProvider::BuildFrame(GameObject& root, float heightShare) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    // The panel keeps to the screen's width whatever its size, centred, heightShare of it high.
    GameObject& content = root.CreateChild(kContent);
    auto& contentRect = platform::ui::RectTransform::Of(content);
    // With heightShare 0.6 the vertical anchors are 0.2 and 0.8; the zero size delta then makes
    // the panel exactly as large as the anchored area.
    contentRect.SetAnchors({0.05f, 0.5f - heightShare / 2.0f}, {0.95f, 0.5f + heightShare / 2.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    content.AddComponent<platform::ui::Image>();
    GameObject& close = content.CreateChild("CloseButton");
    auto& closeRect = platform::ui::RectTransform::Of(close);
    // Both anchors sit in the content's top right corner, so the button keeps its 64 by 64 size
    // and its offset whatever the panel's size.
    closeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect.SetSizeDelta({64.0f, 64.0f});
    closeRect.SetAnchoredPosition({-44.0f, -44.0f});
    auto& closeImage = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&closeImage);
    return content;
}

GameObject* BasePopupProvider::ContentRoot() const {
    const auto content = contentRoot_.lock();
    // The weak reference can still lock after the object was destroyed, hence the second test.
    return content != nullptr && !content->IsDestroyed() ? content.get() : nullptr;
}

void BasePopupProvider::Awake() {
    if (GameObject* content = Owner().FindChild(kContent)) {
        contentRoot_ = content->Weak();
    }
    if (GameObject* close = Owner().FindChild(kCloseButton)) {
        closeButton_.Reset(close->GetComponent<platform::ui::Button>());
    }
    // A template without the button is logged but still reaches PopupAwake; such a view has to be
    // closed by code.
    if (closeButton_) {
        closeButtonSubscription_ = closeButton_->OnClick().Subscribe(
            [this](const platform::reactive::Unit&) { OnCloseButtonClick(); });
    } else {
        platform::log::Logger::Error("Popups> {} has no close button", TypeName());
    }
    PopupAwake();
}

void BasePopupProvider::OnDestroy() {
    closeButtonSubscription_.Dispose();
    // Whoever waits on the view's token learns that it is gone.
    cancellation_.Cancel();
}

void BasePopupProvider::Close() {
    try {
        if (Owner().IsDestroyed()) {
            return;
        }
        // Cancelled before the signal goes out, so listeners on closeStream_ already see IsClosing
        // as true.
        cancellation_.Cancel();
        closeButtonSubscription_.Dispose();
        SetIsPopupInteractive(false);
        closeStream_.OnNext();
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "BasePopupProvider");
    }
}

platform::task::Task<> BasePopupProvider::CloseWithConfirmation() {
    if (closeConfirmation_ == nullptr) {
        Close();
        co_return;
    }
    // The confirmation may outlive this view's close; keep it while it is asked.
    const std::shared_ptr<ICloseConfirmation> confirmation = closeConfirmation_;
    const platform::task::CancellationToken token = cancellation_.Token();
    const bool confirmed = co_await confirmation->Confirm(token);
    // Closing and destroying the view both cancel this token, and the local copy is tested before
    // the view is touched again.
    if (confirmed && !token.IsCancellationRequested()) {
        Close();
    }
}

platform::task::Task<> BasePopupProvider::AwaitClose() {
    // Without a button no click can come, so the wait ends at once instead of lasting until the
    // view is destroyed.
    if (!closeButton_) {
        co_return;
    }
    co_await platform::task::FirstValueAsync(closeButton_->OnClick(), GetCancellationTokenOnDestroy());
}

void BasePopupProvider::SetIsPopupInteractive(bool isInteractive) {
    try {
        GameObject* content = ContentRoot();
        if (content == nullptr) {
            return;
        }
        auto* group = content->GetComponent<platform::ui::CanvasGroup>();
        if (group == nullptr) {
            group = &content->AddComponent<platform::ui::CanvasGroup>();
        }
        group->SetInteractable(isInteractive);
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(
            tobrins::common::ExceptionExtensions::AddData(std::current_exception(), "PopupType", TypeName()));
    }
}

void BasePopupProvider::OnCloseButtonClick() {
    CloseWithConfirmation().Forget();
}

}  // namespace tobrins::ui::popup
