/*
 * Answers tutorial questions about windows, popups, the shop and HUD buttons, mostly by asking the
 * UI services anew on each Check. Class names are resolved in the constructors through
 * ResolveWindow and ResolvePopup, and Check compares the stored result with what is open at that
 * moment. The shop checker instead subscribes to a flag and reports its last value, so it carries
 * state from the subscription until Dispose. The worker checker looks its button up in Initialize,
 * which has to run before its Check can pass.
 */
#include "tutorial/nodes/checkers/WindowCheckers.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "config/UIButtons.h"
#include "platform/engine/GameObject.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/nodes/checkers/ITutorialWindows.h"
#include "tutorial/nodes/checkers/TutorialViewKinds.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/common/UIUnlockService.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"

namespace tobrins::tutorial {
namespace {

// Only reports: construction goes on with an empty optional, which has to be tested before use. T
// is a string for windows and a type index for popups.
template <typename T>
void LogUnknown(const std::optional<T>& resolved, std::string_view checker, std::string_view kind,
                const TutorialObjectData& record, const std::string& fullName) {
    if (!resolved.has_value()) {
        TutorialLog::Log(std::string(checker) + " " + record.Guid.ToString() + ": \"" + fullName +
                         "\" names no " + std::string(kind) +
                         " view class of the game; it compares with none");
    }
}

std::optional<std::string> ResolveWindow(const TutorialViewKinds& kinds, std::string_view checker,
                                         const TutorialObjectData& record, const std::string& fullName) {
    std::optional<std::string> resolved = kinds.FindWindow(fullName);
    LogUnknown(resolved, checker, "window", record, fullName);
    return resolved;
}

std::optional<std::type_index> ResolvePopup(const TutorialViewKinds& kinds, std::string_view checker,
                                            const TutorialObjectData& record, const std::string& fullName) {
    std::optional<std::type_index> resolved = kinds.FindPopup(fullName);
    LogUnknown(resolved, checker, "popup", record, fullName);
    return resolved;
}

// An unresolved name counts as not open, which cuts both ways: PopupIsOpenChecker then never
// passes, while PopupIsClosedChecker passes from the second check of an activation.
bool IsPopupOpen(const ITutorialWindows& windows, const std::optional<std::type_index>& type) {
    if (!type.has_value()) {
        return false;
    }
    const std::vector<std::type_index> open = windows.OpenedPopups();
    return std::find(open.begin(), open.end(), *type) != open.end();
}

}  // namespace

// The name is read through Data() because the data pointer has already been moved into the base
// when windowType_ is initialised.
WindowIsOpenChecker::WindowIsOpenChecker(std::shared_ptr<const WindowIsOpenCheckerData> data,
                                         const ITutorialWindows& windows, const TutorialViewKinds& kinds)
    : TutorialChecker(std::move(data)),
      windows_(windows),
      windowType_(ResolveWindow(kinds, "WindowIsOpenChecker", Data(), Data().TypeFullName)) {}

bool WindowIsOpenChecker::Check() {
    if (!windowType_.has_value()) {
        return false;
    }
    const std::vector<std::string> open = windows_.OpenWindows();
    return std::find(open.begin(), open.end(), *windowType_) != open.end();
}

IsWindowNotOpenChecker::IsWindowNotOpenChecker(std::shared_ptr<const IsWindowNotOpenCheckerData> data,
                                               const ITutorialWindows& windows)
    : TutorialChecker(std::move(data)), windows_(windows) {}

bool IsWindowNotOpenChecker::Check() {
    // All three conditions must hold: with no popup and only the HUD open, a single registered
    // blocker makes the last test 1 < 1, and the check fails.
    return windows_.IsOnlyNotClosableWindowsOpened() && windows_.OpenedPopups().empty() &&
           windows_.UiBlockerCount() < 1;
}

PopupIsOpenChecker::PopupIsOpenChecker(std::shared_ptr<const PopupIsOpenCheckerData> data,
                                       const ITutorialWindows& windows, const TutorialViewKinds& kinds)
    : TutorialChecker(std::move(data)),
      windows_(windows),
      popupType_(ResolvePopup(kinds, "PopupIsOpenChecker", Data(), Data().TypeFullName)) {}

bool PopupIsOpenChecker::Check() {
    return IsPopupOpen(windows_, popupType_);
}

PopupIsClosedChecker::PopupIsClosedChecker(std::shared_ptr<const PopupIsClosedCheckerData> data,
                                           const ITutorialWindows& windows, const TutorialViewKinds& kinds)
    : TutorialChecker(std::move(data)),
      windows_(windows),
      popupType_(ResolvePopup(kinds, "PopupIsClosedChecker", Data(), Data().TypeFullName)) {}

bool PopupIsClosedChecker::Check() {
    if (!isActivated_) {
        isActivated_ = true;
        return false;
    }
    return !IsPopupOpen(windows_, popupType_);
}

PopupsClosedChecker::PopupsClosedChecker(std::shared_ptr<const PopupsClosedCheckerData> data,
                                         const ITutorialWindows& windows)
    : TutorialChecker(std::move(data)), windows_(windows) {}

bool PopupsClosedChecker::Check() {
    return !windows_.IsAnyPopupOpen();
}

ShopIsShownChecker::ShopIsShownChecker(std::shared_ptr<const ShopIsShownCheckerData> data,
                                       const ITutorialWindows& windows)
    : TutorialChecker(std::move(data)), windows_(windows) {}

// The subscribed callback captures this, so the subscription has to end before the object does,
// even if Dispose was not called.
ShopIsShownChecker::~ShopIsShownChecker() {
    disposables_.Dispose();
}

bool ShopIsShownChecker::Check() {
    TryToSubscribe();
    return isShown_;
}

// Both flags return to false so that the next activation looks for a shop anew; a leftover true
// would let it pass before any shop was found.
void ShopIsShownChecker::Dispose() {
    isSubscribed_ = false;
    isShown_ = false;
    disposables_.Clear();
}

void ShopIsShownChecker::TryToSubscribe() {
    if (isSubscribed_) {
        return;
    }
    std::optional<platform::reactive::Observable<bool>> isShown = windows_.OpenShopIsShown();
    // Without a shop to follow, isSubscribed_ stays false and the next Check tries again.
    if (!isShown.has_value()) {
        return;
    }
    isSubscribed_ = true;
    // A value delivered during Subscribe itself already counts for the Check that led here, as
    // isShown_ is read afterwards.
    disposables_.Add(isShown->Subscribe([this](bool value) { OnIsShown(value); }));
}

SceneObjectExistsChecker::SceneObjectExistsChecker(std::shared_ptr<const SceneObjectExistsCheckerData> data)
    : TutorialFinderChecker(std::move(data)) {}

// Only an unlinked finder is logged; a finder that returns no object, or a destroyed one, gives a
// plain false.
bool SceneObjectExistsChecker::Check() {
    if (finder_ == nullptr) {
        return NoFinder();
    }
    const platform::engine::GameObject* object = finder_->Get();
    return object != nullptr && !object->IsDestroyed();
}

CanBuyWorkerChecker::CanBuyWorkerChecker(std::shared_ptr<const CanBuyWorkerCheckerData> data,
                                         TutorialUiAccessProvider& uiAccess)
    : TutorialTargetChecker(std::move(data)), uiAccess_(uiAccess) {}

void CanBuyWorkerChecker::Initialize() {
    // The base call clears the logged flag; without it a button missing again in a later
    // activation would go unreported.
    TutorialTargetChecker::Initialize();
    platform::engine::GameObject& object =
        uiAccess_.GetSceneObject(std::string(ui::window::gamehud::BuyWorkerHudButton::TutorialIdName));
    // The raw component pointer does not keep its object alive, so a weak handle is stored beside
    // it for Check to test first.
    buttonObject_ = object.Weak();
    buyWorkerHudButton_ = object.GetComponent<ui::window::gamehud::BuyWorkerHudButton>();
}

bool CanBuyWorkerChecker::Check() {
    // The lock holds the object for the length of this call. It can succeed on an object the
    // engine has destroyed, so IsDestroyed is asked as well before the button is used.
    const std::shared_ptr<platform::engine::GameObject> object = buttonObject_.lock();
    if (buyWorkerHudButton_ == nullptr || object == nullptr || object->IsDestroyed()) {
        return Missing("the object marked \"BuyWorkerButton\" holds no buy button");
    }
    return buyWorkerHudButton_->CanBuyWorker();
}

MiniGameUnlockedChecker::MiniGameUnlockedChecker(std::shared_ptr<const MiniGameUnlockedCheckerData> data,
                                                 const ui::common::UIUnlockService& unlocks)
    : TutorialChecker(std::move(data)), unlocks_(unlocks) {}

// Unlocked means here that the MiniGameRight button is visible, asked anew on each check.
bool MiniGameUnlockedChecker::Check() {
    return unlocks_.IsButtonVisible(config::UIButtons::MiniGameRight);
}

}  // namespace tobrins::tutorial
