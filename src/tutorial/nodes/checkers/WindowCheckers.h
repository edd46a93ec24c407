#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/reactive/CompositeDisposable.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/CanBuyWorkerCheckerData.h"
#include "tutorial/nodes/checkers/IsWindowNotOpenCheckerData.h"
#include "tutorial/nodes/checkers/MiniGameUnlockedCheckerData.h"
#include "tutorial/nodes/checkers/PopupIsClosedCheckerData.h"
#include "tutorial/nodes/checkers/PopupIsOpenCheckerData.h"
#include "tutorial/nodes/checkers/PopupsClosedCheckerData.h"
#include "tutorial/nodes/checkers/SceneObjectExistsCheckerData.h"
#include "tutorial/nodes/checkers/ShopIsShownCheckerData.h"
#include "tutorial/nodes/checkers/TutorialFinderChecker.h"
#include "tutorial/nodes/checkers/TutorialTargetChecker.h"
#include "tutorial/nodes/checkers/WindowIsOpenCheckerData.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::common {
class UIUnlockService;
}
namespace tobrins::ui::window::gamehud {
class BuyWorkerHudButton;
}

namespace tobrins::tutorial {

class ITutorialWindows;
class TutorialUiAccessProvider;
class TutorialViewKinds;

// The checkers of the interface: windows, popups, the shop, the HUD's buttons. The window and
// popup checkers name a view class by its full name, resolved once when they are built; a name
// that matches no window (or popup) view is logged then, and the checker compares with nothing.

class WindowIsOpenChecker final : public TutorialChecker<WindowIsOpenCheckerData> {
public:
    WindowIsOpenChecker(std::shared_ptr<const WindowIsOpenCheckerData> data, const ITutorialWindows& windows,
                        const TutorialViewKinds& kinds);
    bool Check() override;

private:
    const ITutorialWindows& windows_;
    std::optional<std::string> windowType_;
};

// Passes while only the HUD's windows are open, no popup is, and no input blocker is registered.
class IsWindowNotOpenChecker final : public TutorialChecker<IsWindowNotOpenCheckerData> {
public:
    IsWindowNotOpenChecker(std::shared_ptr<const IsWindowNotOpenCheckerData> data,
                           const ITutorialWindows& windows);
    bool Check() override;

private:
    const ITutorialWindows& windows_;
};

class PopupIsOpenChecker final : public TutorialChecker<PopupIsOpenCheckerData> {
public:
    PopupIsOpenChecker(std::shared_ptr<const PopupIsOpenCheckerData> data, const ITutorialWindows& windows,
                       const TutorialViewKinds& kinds);
    bool Check() override;

private:
    const ITutorialWindows& windows_;
    std::optional<std::type_index> popupType_;
};

// Never passes on the first check of an activation (the tick its step activates); afterwards
// while no popup of the class is open.
class PopupIsClosedChecker final : public TutorialChecker<PopupIsClosedCheckerData> {
public:
    PopupIsClosedChecker(std::shared_ptr<const PopupIsClosedCheckerData> data,
                         const ITutorialWindows& windows, const TutorialViewKinds& kinds);
    void Initialize() override { isActivated_ = false; }
    bool Check() override;

private:
    const ITutorialWindows& windows_;
    std::optional<std::type_index> popupType_;
    bool isActivated_ = false;
};

class PopupsClosedChecker final : public TutorialChecker<PopupsClosedCheckerData> {
public:
    PopupsClosedChecker(std::shared_ptr<const PopupsClosedCheckerData> data, const ITutorialWindows& windows);
    bool Check() override;

private:
    const ITutorialWindows& windows_;
};

// Follows the built flag of the first shop window it finds open during an activation: a shop
// closed and opened again within the same activation is not followed.
class ShopIsShownChecker final : public TutorialChecker<ShopIsShownCheckerData> {
public:
    ShopIsShownChecker(std::shared_ptr<const ShopIsShownCheckerData> data, const ITutorialWindows& windows);
    ~ShopIsShownChecker() override;

    void Initialize() override { TryToSubscribe(); }
    bool Check() override;
    void Dispose() override;

private:
    void TryToSubscribe();
    void OnIsShown(bool value) { isShown_ = value; }

    const ITutorialWindows& windows_;
    platform::reactive::CompositeDisposable disposables_;
    bool isSubscribed_ = false;
    bool isShown_ = false;
};

// An object the engine has destroyed counts as missing.
class SceneObjectExistsChecker final
    : public TutorialFinderChecker<SceneObjectExistsCheckerData, SceneObjectFinder> {
public:
    explicit SceneObjectExistsChecker(std::shared_ptr<const SceneObjectExistsCheckerData> data);
    bool Check() override;
};

// Initialize finds the HUD's buy button by its tutorial id (an id no object carries is a tutorial
// error). An object without the button, or one gone since, answers false, logged once per
// activation.
class CanBuyWorkerChecker final : public TutorialTargetChecker<CanBuyWorkerCheckerData> {
public:
    CanBuyWorkerChecker(std::shared_ptr<const CanBuyWorkerCheckerData> data,
                        TutorialUiAccessProvider& uiAccess);
    void Initialize() override;
    bool Check() override;

private:
    TutorialUiAccessProvider& uiAccess_;
    std::weak_ptr<platform::engine::GameObject> buttonObject_;
    ui::window::gamehud::BuyWorkerHudButton* buyWorkerHudButton_ = nullptr;
};

class MiniGameUnlockedChecker final : public TutorialChecker<MiniGameUnlockedCheckerData> {
public:
    MiniGameUnlockedChecker(std::shared_ptr<const MiniGameUnlockedCheckerData> data,
                            const ui::common::UIUnlockService& unlocks);
    bool Check() override;

private:
    const ui::common::UIUnlockService& unlocks_;
};

}  // namespace tobrins::tutorial
