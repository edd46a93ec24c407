#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/ViewTemplate.h"
#include "platform/engine/tween/Tween.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/PopupRootType.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui {
class UIBlockerService;
class UIProvider;
}  // namespace tobrins::ui

namespace tobrins::ui::popup {

class BasePopupProvider;

// The one place through which the popups of the game scene are shown and removed. Features ask it
// for a new controller of their popup; the controller shows its view through ShowPopupOfType.
//
// A view is made from the template the current mode's table names for the view's type, placed on
// one of three layers, scaled in while input is blocked, kept in the list of open popups in
// opening order and scaled out once its close stream fires. There is no queue: any number of
// popups may be open, each new one drawn above the earlier ones of its layer; the layers order
// them (those over the resource bar, under it, and over the loading screen).
//
// A popup that cannot open (no template, a broken template, a failure while it is set up) is
// logged with its type, leaves nothing behind and gives none; the input blocker it raised is
// lowered again in every case.
class PopupController {
public:
    // The template of a popup view type, by the name its class gives; an empty template when the
    // mode has none (the lookup logs it).
    using TemplateSource = std::function<platform::engine::ViewTemplate(std::string_view viewType)>;

    // Without roots, blocker or templates: a manager that only makes controllers, and shows none.
    explicit PopupController(PopupControllerFactory& factory);
    PopupController(const UIProvider& roots, UIBlockerService& blocker, TemplateSource templates,
                    PopupControllerFactory& factory);
    virtual ~PopupController();
    PopupController(const PopupController&) = delete;
    PopupController& operator=(const PopupController&) = delete;

    // A new controller of the popup type T; none, logged, when no table makes T.
    template <typename T>
    std::shared_ptr<T> CreateController() {
        return factory_.Construct<T>();
    }

    // A new view of T, as soon as it exists (it is still scaling in); none when it cannot open.
    template <typename T>
    platform::task::Task<T*> ShowPopupOfType() {
        BasePopupProvider* view = Show(typeid(T), T::ViewType, &ViewOf<T>);
        return platform::task::Task<T*>::FromResult(dynamic_cast<T*>(view));
    }

    // The first open popup, in opening order, that is a T (derived classes count).
    template <typename T>
    bool TryGetPopupOfType(T*& popup) const {
        popup = dynamic_cast<T*>(FirstOpen([](BasePopupProvider& view) {
            // Any popup is a popup: the cast to its own type is a null check the optimiser warns about.
            if constexpr (std::is_same_v<T, BasePopupProvider>) {
                return true;
            } else {
                return dynamic_cast<T*>(&view) != nullptr;
            }
        }));
        return popup != nullptr;
    }
    template <typename T>
    bool IsPopupOpenedOfType() const {
        T* popup = nullptr;
        return TryGetPopupOfType(popup);
    }
    // That popup at once, or at the first frame one is open.
    template <typename T>
    platform::task::Task<T*> TryGetPopupOfTypeAsync() {
        T* popup = nullptr;
        co_await WaitUntilOpen([this, &popup] { return TryGetPopupOfType(popup); });
        co_return popup;
    }
    template <typename T>
    void CloseAllOfType() {
        CloseWhere([](BasePopupProvider& view) { return dynamic_cast<T*>(&view) != nullptr; });
    }

    void CloseAllPopups();
    // Closes every popup and completes once the list is empty.
    platform::task::Task<> CloseAll();
    // Completes at the first frame no popup is open.
    platform::task::Task<> AwaitAllPopupsClose();

    // Moves every open popup of the over-resources layer under parent, kept where it is on screen.
    void ChangeParentForOverResourcesPopups(platform::engine::GameObject& parent);
    static PopupRootType GetRootType(std::string_view viewType);
    // Ends every running scale animation at once: an opening popup gives the input back, a
    // closing one is removed.
    void AnimationsStop();
    // Once: stops the animations and removes every popup at once.
    void Dispose();

    // The classes of the open views, in opening order.
    std::vector<std::type_index> OpenedPopups() const;
    // The first open popup shown as the view type the tables name (its class's ViewType); for code
    // that waits on popups whose classes it does not know.
    BasePopupProvider* FirstOpenOfViewType(std::string_view viewType) const;
    bool IsPopupOpenedOfViewType(std::string_view viewType) const { return FirstOpenOfViewType(viewType) != nullptr; }
    bool IsAnyPopupOpen() const { return !opened_.empty(); }
    BasePopupProvider* LastOpenedPopup() const;

    // The class of each view shown, and the view.
    platform::reactive::Observable<std::type_index> PopupShowStream() const { return popupShow_; }
    platform::reactive::Observable<BasePopupProvider*> PopupShowStreamObject() const {
        return popupShowObject_;
    }
    // The class of each view whose closing starts, and the view.
    platform::reactive::Observable<std::type_index> BeforePopupHideStream() const { return beforeHide_; }
    platform::reactive::Observable<BasePopupProvider*> BeforePopupHideStreamObject() const {
        return beforeHideObject_;
    }
    // The same two by the view type the tables name.
    platform::reactive::Observable<std::string> PopupShowViewTypeStream() const { return popupShowViewType_; }
    platform::reactive::Observable<std::string> BeforePopupHideViewTypeStream() const {
        return beforeHideViewType_;
    }
    // For each removed view, the type it was asked for.
    platform::reactive::Observable<std::type_index> PopupHideStream() const { return popupHide_; }

private:
    struct OpenPopup;

    template <typename T>
    static BasePopupProvider* ViewOf(platform::engine::GameObject& object) {
        return object.GetComponent<T>();
    }

    BasePopupProvider* Show(const std::type_info& requested, std::string_view viewType,
                            BasePopupProvider* (*viewOf)(platform::engine::GameObject&));
    void SetupPopup(const std::shared_ptr<OpenPopup>& popup);
    void DisposePopup(const std::shared_ptr<OpenPopup>& popup);
    void RemovePopup(const std::shared_ptr<OpenPopup>& popup);
    void ReleaseBlocker(OpenPopup& popup);
    void AbandonPopup(const std::shared_ptr<OpenPopup>& popup);
    void KeepAnimation(const platform::engine::tween::Tween& animation);
    void CloseWhere(const std::function<bool(BasePopupProvider&)>& matches);
    BasePopupProvider* FirstOpen(const std::function<bool(BasePopupProvider&)>& matches) const;
    platform::engine::GameObject* RootOf(PopupRootType type) const;
    platform::task::Task<> WaitUntilOpen(std::function<bool()> isOpen);

    PopupControllerFactory& factory_;
    const UIProvider* roots_ = nullptr;
    UIBlockerService* blocker_ = nullptr;
    TemplateSource templates_;
    std::vector<std::shared_ptr<OpenPopup>> opened_;
    // The running scale animations.
    std::vector<platform::engine::tween::Tween> animations_;
    platform::reactive::Subject<std::type_index> popupShow_;
    platform::reactive::Subject<BasePopupProvider*> popupShowObject_;
    platform::reactive::Subject<std::type_index> beforeHide_;
    platform::reactive::Subject<BasePopupProvider*> beforeHideObject_;
    platform::reactive::Subject<std::type_index> popupHide_;
    platform::reactive::Subject<std::string> popupShowViewType_;
    platform::reactive::Subject<std::string> beforeHideViewType_;
    bool isDisposed_ = false;
    // Tween callbacks that outlive the manager find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::ui::popup
