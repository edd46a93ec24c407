#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/activities/CameraScrollBlockActivityData.h"
#include "tutorial/nodes/activities/ClickButtonActivityData.h"
#include "tutorial/nodes/activities/ElementAccessActivityData.h"
#include "tutorial/nodes/activities/ITutorialFieldInput.h"
#include "tutorial/nodes/activities/ITutorialShop.h"
#include "tutorial/nodes/activities/InputLockActivityData.h"
#include "tutorial/nodes/activities/InputLockAdventureActivityData.h"
#include "tutorial/nodes/activities/LimitClickActivityData.h"
#include "tutorial/nodes/activities/LimitDropActivityData.h"
#include "tutorial/nodes/activities/ScrollToValueActivityData.h"
#include "tutorial/nodes/activities/ShopScrollToActivityData.h"
#include "tutorial/nodes/activities/UiScrollLockActivityData.h"

namespace tobrins::tutorial {

class TutorialInputBlocker;

// Limits the UI to its interactable objects, or lifts the limit, and switches the field's taps and
// drags; all of it stays after the step, until another such activity switches it again (or the
// tutorial gives the input back as it disposes its sequences). While the UI is limited the field's
// full-screen input listener stays touchable: each lock adds one entry of it, each unlock removes
// one. A drag switched off mid-drag ends where the entity is.
class InputLockActivity final : public TutorialActivity<InputLockActivityData> {
public:
    // inputListener: the field's full-screen input listener; none leaves the list alone.
    InputLockActivity(std::shared_ptr<const InputLockActivityData> data, TutorialInputBlocker& blocker,
                      platform::engine::GameObject* inputListener, ITutorialClickSwitch& clicks,
                      ITutorialClickSwitch& drags);
    void Initialize() override;

private:
    TutorialInputBlocker& blocker_;
    std::weak_ptr<platform::engine::GameObject> inputListener_;
    ITutorialClickSwitch& clicks_;
    ITutorialClickSwitch& drags_;
};

// Lets the found UI objects take touches while the UI is limited, for the length of its step: the
// objects are taken once at the start (the one object, then the list's) and exactly those entries
// are removed at the end. The port names a finder of one object or of a list of objects.
class ElementAccessActivity final : public TutorialActivity<ElementAccessActivityData> {
public:
    ElementAccessActivity(std::shared_ptr<const ElementAccessActivityData> data,
                          TutorialInputBlocker& blocker);
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;
    void Dispose() override;

private:
    TutorialInputBlocker& blocker_;
    SceneObjectFinder* finder_ = nullptr;
    SceneObjectListFinder* listFinder_ = nullptr;
    std::vector<std::weak_ptr<platform::engine::GameObject>> granted_;
};

// Lets field taps reach the found entity only, for the length of its step, even while taps are
// switched off. A finder that finds nothing lifts the narrowing; an entity that cannot be tapped is
// an error of the graph.
class LimitClickActivity final : public TutorialActivity<LimitClickActivityData> {
public:
    LimitClickActivity(std::shared_ptr<const LimitClickActivityData> data, ITutorialClickFilter& clicks);
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;
    void Dispose() override;

private:
    ITutorialClickFilter& clicks_;
    EntityResultFinder* finder_ = nullptr;
};

// Scrolls the open shop to the record's section; nothing while the shop is closed.
class ShopScrollToActivity final : public TutorialActivity<ShopScrollToActivityData> {
public:
    ShopScrollToActivity(std::shared_ptr<const ShopScrollToActivityData> data, ITutorialShop& shop);
    void Initialize() override;

private:
    ITutorialShop& shop_;
};

// Presses the found button for the player: its listeners hear a click whether or not it takes
// touches now. Nothing happens when the finder finds nothing; an object without a button is an
// error of the graph.
class ClickButtonActivity final : public TutorialActivity<ClickButtonActivityData> {
public:
    explicit ClickButtonActivity(std::shared_ptr<const ClickButtonActivityData> data);
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;

private:
    SceneObjectFinder* finder_ = nullptr;
};

// Scrolls the found list to the record's vertical place in a quarter of a second.
class ScrollToValueActivity final : public TutorialActivity<ScrollToValueActivityData> {
public:
    static constexpr double ScrollSeconds = 0.25;

    explicit ScrollToValueActivity(std::shared_ptr<const ScrollToValueActivityData> data);
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;

private:
    SceneObjectFinder* finder_ = nullptr;
};

// Holds the found list still while its step runs, then gives it back the state it had.
class UiScrollLockActivity final : public TutorialActivity<UiScrollLockActivityData> {
public:
    explicit UiScrollLockActivity(std::shared_ptr<const UiScrollLockActivityData> data);
    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;
    void Dispose() override;

private:
    SceneObjectFinder* finder_ = nullptr;
    std::optional<bool> wasEnabled_;
};

// Accepts drops on one cell only while its step runs (the drag's highlight marks it).
class LimitDropActivity final : public TutorialActivity<LimitDropActivityData> {
public:
    LimitDropActivity(std::shared_ptr<const LimitDropActivityData> data, ITutorialDropCell& drop,
                      ITutorialDropCell& drag);
    void Initialize() override;
    void Dispose() override;

private:
    ITutorialDropCell& drop_;
    ITutorialDropCell& drag_;
};

// Switches the camera's scrolling; a change stops a glide at once. The switch stays after the step.
class CameraScrollBlockActivity final : public TutorialActivity<CameraScrollBlockActivityData> {
public:
    CameraScrollBlockActivity(std::shared_ptr<const CameraScrollBlockActivityData> data,
                              ITutorialCameraScroll& scroll);
    void Initialize() override;

private:
    ITutorialCameraScroll& scroll_;
};

// Switches taps on the adventure's cells; the switch stays after the step.
class InputLockAdventureActivity final : public TutorialActivity<InputLockAdventureActivityData> {
public:
    InputLockAdventureActivity(std::shared_ptr<const InputLockAdventureActivityData> data,
                               ITutorialClickSwitch& clicks);
    void Initialize() override;

private:
    ITutorialClickSwitch& clicks_;
};

}  // namespace tobrins::tutorial
