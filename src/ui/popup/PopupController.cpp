/*
 * Opens popups from templates, keeps them in opened_ in opening order and takes them through
 * closing to removal. Show blocks input, builds the view and hands it to SetupPopup, which
 * subscribes to its close signal and scales it in. A close signal leads to DisposePopup, which
 * announces the hiding and scales the content out; the end of that tween calls RemovePopup, which
 * destroys the object. DisposePopup and RemovePopup check flags in the shared OpenPopup record,
 * because signals, tween ends and destruction can reach the same popup in different orders.
 */
#include "ui/popup/PopupController.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "common/Constants.h"
#include "common/ExceptionExtensions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Waits.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"

namespace tobrins::ui::popup {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

// Drawn above the resource counters.
constexpr std::array<std::string_view, 33> kPopupsOverResources{"CardUpgradePopupProvider",
                                                                "UpgradeAnimatedPopupProvider",
                                                                "ApplyTimePotionPopupProvider",
                                                                "RateUsPopupProvider",
                                                                "ZoneUnlockPopupProvider",
                                                                "LetterPopupProvider",
                                                                "GiftPopupProviderV1",
                                                                "GiftPopupProviderV2",
                                                                "MailPopupProvider",
                                                                "SettingsPopupProvider",
                                                                "ShaftAutomatePopupProvider",
                                                                "ShaftActivatePopupProvider",
                                                                "PortalOpenPopupProvider",
                                                                "ActivateShaftsPopupProvider",
                                                                "InviteFriendsPopupProvider",
                                                                "ChainPromotionPopupProvider",
                                                                "LoadingPopupProvider",
                                                                "MagicLevelHelpProvider",
                                                                "PiggyBankHelpPopupProvider",
                                                                "ConesHelpPopup",
                                                                "ConesRewardPopup",
                                                                "ConesPremiumPopup",
                                                                "AdventurePremiumPassPopupProvider",
                                                                "AdventureIntroTutorialPopupProvider",
                                                                "AdventureCompassInfoPopupProvider",
                                                                "AdventurePremiumPassInfoPopupProvider",
                                                                "ConfirmationPopupProvider",
                                                                "MultiContentPromotionPopupProvider",
                                                                "DailyTasksPopupProvider",
                                                                "DailyTasksInfoPopupProvider",
                                                                "JettonsShopHelpPopupProvider",
                                                                "RubyPromotionInfoPopupProvider",
                                                                "EventJettonsHelpPopupProvider"};

// Drawn above the loading screen.
constexpr std::array<std::string_view, 4> kPopupsOverLoading{"CancelRemoveProgressPopupProvider",
                                                             "InfoPopupProvider", "FeedbackPopupProvider",
                                                             "SurprisePopupProvider"};

// Opens at full size, without an animation.
constexpr std::string_view kUnanimatedPopup = "VudovoravEndPopup";

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& list, std::string_view type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

std::exception_ptr WithPopupType(std::exception_ptr error, std::string_view viewType) {
    return tobrins::common::ExceptionExtensions::AddData(std::move(error), "PopupType",
                                                         std::string(viewType));
}

}  // namespace

// One popup's state from Show to removal. While the popup is open, opened_ shares ownership of the
// record; callbacks keep weak references, so a late callback for a dropped record does nothing.
struct PopupController::OpenPopup {
    OpenPopup(const std::type_info& requestedType, std::string_view type)
        : requested(requestedType), viewType(type) {}

    // The type the caller asked for, which may be a base of the built view's class; popupHide_
    // reports this one, while popupShow_ and beforeHide_ report viewClass.
    std::type_index requested;
    std::type_index viewClass = typeid(void);
    std::string viewType;
    // Belongs to the object, not to the record: it dangles once the object is gone, so later uses
    // test IsAlive first.
    BasePopupProvider* view = nullptr;
    std::weak_ptr<GameObject> object;
    platform::reactive::Disposable closeSubscription;
    platform::reactive::Disposable destroySubscription;
    platform::engine::tween::Tween openTween;
    platform::engine::tween::Tween closeTween;
    bool holdsBlocker = false;
    // Set when the hiding begins; the popup can stay in opened_ for the length of its closing
    // animation.
    bool isClosing = false;
    bool isRemoved = false;

    bool IsAlive() const {
        const auto owner = object.lock();
        return owner != nullptr && !owner->IsDestroyed();
    }
};

PopupController::PopupController(PopupControllerFactory& factory) : factory_(factory) {}

PopupController::PopupController(const UIProvider& roots, UIBlockerService& blocker, TemplateSource templates,
                                 PopupControllerFactory& factory)
    : factory_(factory), roots_(&roots), blocker_(&blocker), templates_(std::move(templates)) {}

PopupController::~PopupController() {
    *alive_ = false;
    // Killing a tween runs its end callback, which still reaches the manager because its members
    // exist until this body ends; blocks held by popups still listed are then given back.
    for (auto& animation : animations_) {
        animation.Kill();
    }
    for (const auto& popup : opened_) {
        ReleaseBlocker(*popup);
    }
}

BasePopupProvider* PopupController::Show(const std::type_info& requested, std::string_view viewType,
                                         BasePopupProvider* (*viewOf)(GameObject&)) {
    const PopupRootType layer = GetRootType(viewType);
    GameObject* root = RootOf(layer);
    // Tested before Register, so a refusal leaves no input block to give back.
    if (root == nullptr || blocker_ == nullptr) {
        platform::log::Logger::Error("Popups> {} cannot open: the manager has no popup roots", viewType);
        return nullptr;
    }
    blocker_->Register();
    auto popup = std::make_shared<OpenPopup>(requested, viewType);
    popup->holdsBlocker = true;
    try {
        // Popups of the upper layer move down to the lower root before a popup of another layer is
        // built, so they do not cover it from above. With a MailPopupProvider open, showing a type
        // found in neither list moves the mail popup first.
        if (layer != PopupRootType::OverResource) {
            ChangeParentForOverResourcesPopups(*roots_->PopupRootUnderResources());
        }
        const platform::engine::ViewTemplate found =
            templates_ ? templates_(viewType) : platform::engine::ViewTemplate();
        if (found.IsEmpty()) {
            platform::log::Logger::Error("Popups> No template for the popup \"{}\"; it is not shown",
                                         viewType);
            ReleaseBlocker(*popup);
            return nullptr;
        }
        GameObject* instance = found.Instantiate(*root);
        if (instance == nullptr) {
            platform::log::Logger::Error("Popups> The template of the popup \"{}\" could not be built",
                                         viewType);
            ReleaseBlocker(*popup);
            return nullptr;
        }
        // Recorded before viewOf runs, so that AbandonPopup can destroy the instance when the view
        // is missing or viewOf throws.
        popup->object = instance->Weak();
        popup->view = viewOf(*instance);
        if (popup->view != nullptr) {
            const auto& view = *popup->view;
            popup->viewClass = std::type_index(typeid(view));
        }
        if (popup->view == nullptr) {
            platform::log::Logger::Error("Popups> The template of the popup \"{}\" has no {} view", viewType,
                                         viewType);
            AbandonPopup(popup);
            return nullptr;
        }
        SetupPopup(popup);
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(
            WithPopupType(std::current_exception(), viewType), "Show popup error.");
        AbandonPopup(popup);
        return nullptr;
    }
    // Setup on a disposed manager removes the popup at once, and its view must not reach the
    // caller.
    return popup->isRemoved ? nullptr : popup->view;
}

void PopupController::SetupPopup(const std::shared_ptr<OpenPopup>& popup) {
    BasePopupProvider& view = *popup->view;
    // The record owns the subscriptions and tweens whose callbacks refer back to it; a strong
    // reference there would keep it alive through a cycle.
    std::weak_ptr<OpenPopup> weak = popup;
    popup->closeSubscription = view.CloseStream()
                                   .Subscribe([this, weak](const platform::reactive::Unit&) {
                                       if (auto closing = weak.lock()) {
                                           DisposePopup(closing);
                                       }
                                   })
                                   .AddTo(view.Owner());
    // A view that goes without closing (its scene ends) leaves the list at once.
    popup->destroySubscription =
        view.OnDestroyAsObservable().Subscribe([this, weak](const platform::reactive::Unit&) {
            if (auto gone = weak.lock()) {
                // DisposePopup returns at once when the closing has already begun, so RemovePopup
                // is called as well; if DisposePopup has removed the popup itself, the second call
                // does nothing.
                ReleaseBlocker(*gone);
                DisposePopup(gone);
                RemovePopup(gone);
            }
        });
    // A popup shown after Dispose gets no show signals, but it still goes through DisposePopup, so
    // the before-hide signals and popupHide_ fire; with isDisposed_ set it is removed without an
    // animation.
    if (isDisposed_) {
        ReleaseBlocker(*popup);
        opened_.push_back(popup);
        DisposePopup(popup);
        return;
    }
    view.Adapt();
    GameObject* content = view.ContentRoot();
    if (popup->viewType == kUnanimatedPopup || content == nullptr) {
        // No tween will run whose end could release the block, so it is released here.
        ReleaseBlocker(*popup);
    } else {
        content->GetTransform().localScale = Vector3::Zero();
        std::weak_ptr<bool> alive = alive_;
        // Released also when the animation is killed: a popup never leaves input blocked.
        popup->openTween = platform::engine::tween::Tweens::Scale(
                               platform::engine::tween::LocalScaleOf(content->GetTransform()), Vector3::One(),
                               tobrins::common::Constants::Animation::WindowOpenDuration)
                               .SetLink(content->OnDestroyAsObservable())
                               .OnKill([this, alive, weak] {
                                   const auto popup = weak.lock();
                                   // The tween can outlive the manager; alive_ is a member, so an
                                   // expired reference means that this must not be touched.
                                   if (alive.expired() || popup == nullptr) {
                                       return;
                                   }
                                   ReleaseBlocker(*popup);
                               });
        KeepAnimation(popup->openTween);
    }
    opened_.push_back(popup);
    popupShow_.OnNext(popup->viewClass);
    popupShowObject_.OnNext(&view);
    popupShowViewType_.OnNext(popup->viewType);
}

void PopupController::DisposePopup(const std::shared_ptr<OpenPopup>& popup) {
    // A repeated close signal or a destruction during the closing stops here, so the before-hide
    // signals fire once per popup.
    if (popup->isClosing) {
        return;
    }
    popup->isClosing = true;
    popup->closeSubscription.Dispose();
    const bool isAlive = popup->IsAlive();
    beforeHide_.OnNext(popup->viewClass);
    // The view pointer is handed out only while its object lives; listeners keyed by class or view
    // type are told either way.
    if (isAlive) {
        beforeHideObject_.OnNext(popup->view);
    }
    beforeHideViewType_.OnNext(popup->viewType);
    GameObject* content = isAlive ? popup->view->ContentRoot() : nullptr;
    // With no content to scale, or after Dispose, the popup is removed within this call, so
    // callers may find opened_ changed on return.
    if (isDisposed_ || content == nullptr) {
        RemovePopup(popup);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<OpenPopup> weak = popup;
    popup->closeTween = platform::engine::tween::Tweens::Scale(
                            platform::engine::tween::LocalScaleOf(content->GetTransform()), Vector3::Zero(),
                            tobrins::common::Constants::Animation::WindowOpenDuration)
                            .SetLink(content->OnDestroyAsObservable())
                            .OnKill([this, alive, weak] {
                                const auto popup = weak.lock();
                                if (alive.expired() || popup == nullptr) {
                                    return;
                                }
                                RemovePopup(popup);
                            });
    KeepAnimation(popup->closeTween);
}

// Takes the popup out of the list, destroys its object and reports it hidden. The reference must
// not be an element of opened_, since the erase would invalidate it; callers pass their own
// copies.
void PopupController::RemovePopup(const std::shared_ptr<OpenPopup>& popup) {
    if (popup->isRemoved) {
        return;
    }
    // Set before the object is destroyed: that destruction can kill the linked closing tween,
    // whose end calls back into this method. The destroy subscription is dropped for the same
    // reason.
    popup->isRemoved = true;
    popup->destroySubscription.Dispose();
    std::erase(opened_, popup);
    if (roots_ != nullptr) {
        // Decided on the list without this popup. With a mail popup and one lower-layer popup
        // open, closing the latter leaves one entry, so the mail popup returns to the upper root;
        // with two lower-layer popups opened after it, closing the newest leaves a lower one at
        // the back, so it stays down.
        const bool overOnTop =
            opened_.size() < 2 || GetRootType(opened_.back()->viewType) == PopupRootType::OverResource;
        GameObject* parent = overOnTop ? roots_->PopupRootOverResources() : roots_->PopupRootUnderResources();
        if (parent != nullptr) {
            ChangeParentForOverResourcesPopups(*parent);
        }
    }
    if (const auto object = popup->object.lock(); object != nullptr && !object->IsDestroyed()) {
        platform::engine::Destroy(*object);
    }
    popupHide_.OnNext(popup->requested);
}

// Several paths may call this for the same popup: the flag falls before Unregister, so one
// Register is matched by one Unregister.
void PopupController::ReleaseBlocker(OpenPopup& popup) {
    if (popup.holdsBlocker) {
        popup.holdsBlocker = false;
        if (blocker_ != nullptr) {
            blocker_->Unregister();
        }
    }
}

// Ends a popup whose Show failed, without an animation and without announcing the hiding
// beforehand.
void PopupController::AbandonPopup(const std::shared_ptr<OpenPopup>& popup) {
    ReleaseBlocker(*popup);
    popup->openTween.Kill();
    popup->closeTween.Kill();
    popup->closeSubscription.Dispose();
    popup->destroySubscription.Dispose();
    // Read after the kills: ending a closing tween already removes the popup and fires popupHide_,
    // and an earlier reading would fire it twice.
    const bool wasOpen = std::find(opened_.begin(), opened_.end(), popup) != opened_.end();
    std::erase(opened_, popup);
    popup->isRemoved = true;
    if (const auto object = popup->object.lock(); object != nullptr && !object->IsDestroyed()) {
        platform::engine::Destroy(*object);
    }
    if (wasOpen) {
        popupHide_.OnNext(popup->requested);
    }
}

void PopupController::CloseWhere(const std::function<bool(BasePopupProvider&)>& matches) {
    // Closing can remove entries from opened_ within the same call, so the loop runs over a copy,
    // whose shared pointers also keep the records alive.
    const auto snapshot = opened_;
    for (const auto& popup : snapshot) {
        if (popup->view != nullptr && popup->IsAlive() && matches(*popup->view)) {
            popup->view->Close();
        }
    }
}

// Searches from the oldest popup on; one in its closing animation still counts, as it stays in
// opened_ until removed.
BasePopupProvider* PopupController::FirstOpen(const std::function<bool(BasePopupProvider&)>& matches) const {
    for (const auto& popup : opened_) {
        if (popup->view != nullptr && popup->IsAlive() && matches(*popup->view)) {
            return popup->view;
        }
    }
    return nullptr;
}

BasePopupProvider* PopupController::FirstOpenOfViewType(std::string_view viewType) const {
    for (const auto& popup : opened_) {
        if (popup->view != nullptr && popup->IsAlive() && popup->viewType == viewType) {
            return popup->view;
        }
    }
    return nullptr;
}

BasePopupProvider* PopupController::LastOpenedPopup() const {
    // A destroyed last popup gives null; there is no falling back to the one opened before it.
    return opened_.empty() || !opened_.back()->IsAlive() ? nullptr : opened_.back()->view;
}

void PopupController::CloseAllPopups() {
    CloseWhere([](BasePopupProvider&) { return true; });
}

platform::task::Task<> PopupController::CloseAll() {
    // This may do no more than start the closing animations, so the task then waits for the list
    // to empty; a popup opened meanwhile prolongs the wait.
    CloseAllPopups();
    co_await platform::task::WaitUntil([this] { return opened_.empty(); });
}

platform::task::Task<> PopupController::AwaitAllPopupsClose() {
    co_await platform::task::WaitUntil([this] { return opened_.empty(); });
}

platform::task::Task<> PopupController::WaitUntilOpen(std::function<bool()> isOpen) {
    if (isOpen()) {
        co_return;
    }
    co_await platform::task::WaitUntil(std::move(isOpen));
}

void PopupController::ChangeParentForOverResourcesPopups(GameObject& parent) {
    // Going through opened_ in order and making each moved popup the last sibling keeps their
    // relative order, the newest last.
    for (const auto& popup : opened_) {
        if (GetRootType(popup->viewType) != PopupRootType::OverResource) {
            continue;
        }
        if (const auto object = popup->object.lock(); object != nullptr && !object->IsDestroyed()) {
            object->SetParent(&parent, true);
            object->SetAsLastSibling();
        }
    }
}

// Names are compared whole: "DailyTasksInfoPopupProvider" is found in the first list and is not
// taken for "InfoPopupProvider" from the second. A type in neither list lands under the resources,
// so a new popup that belongs elsewhere needs an entry.
PopupRootType PopupController::GetRootType(std::string_view viewType) {
    if (Holds(kPopupsOverResources, viewType)) {
        return PopupRootType::OverResource;
    }
    if (Holds(kPopupsOverLoading, viewType)) {
        return PopupRootType::OverLoading;
    }
    return PopupRootType::UnderResource;
}

GameObject* PopupController::RootOf(PopupRootType type) const {
    if (roots_ == nullptr) {
        return nullptr;
    }
    switch (type) {
        case PopupRootType::OverResource:
            return roots_->PopupRootOverResources();
        case PopupRootType::OverLoading:
            return roots_->PopupRootOverLoading();
        case PopupRootType::UnderResource:
            break;
    }
    return roots_->PopupRootUnderResources();
}

void PopupController::AnimationsStop() {
    // Killing runs each animation's end: the opening gives the input back, the closing removes.
    const auto running = std::exchange(animations_, {});
    for (auto animation : running) {
        animation.Kill();
    }
}

void PopupController::KeepAnimation(const platform::engine::tween::Tween& animation) {
    // Finished tweens are dropped on each addition, which keeps the list from growing with the
    // number of popups shown.
    std::erase_if(animations_, [](const platform::engine::tween::Tween& kept) { return !kept.IsActive(); });
    animations_.push_back(animation);
}

void PopupController::Dispose() {
    if (isDisposed_) {
        return;
    }
    // Set first, so the closings below remove popups at once instead of starting tweens.
    // AnimationsStop comes next because a popup already closing no longer reacts to Close: its
    // closeSubscription is gone, and the end of its killed tween is what removes it.
    isDisposed_ = true;
    AnimationsStop();
    CloseAllPopups();
}

std::vector<std::type_index> PopupController::OpenedPopups() const {
    std::vector<std::type_index> types;
    types.reserve(opened_.size());
    for (const auto& popup : opened_) {
        // Reports the concrete view classes in opening order, including popups still scaling out.
        types.push_back(popup->viewClass);
    }
    return types;
}

}  // namespace tobrins::ui::popup
