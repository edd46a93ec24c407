#pragma once

#include <memory>
#include <optional>

#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/CameraScrollBlockActivityData.h"
#include "tutorial/nodes/activities/ClickButtonActivityData.h"
#include "tutorial/nodes/activities/ITutorialFieldInput.h"
#include "tutorial/nodes/activities/InputLockAdventureActivityData.h"
#include "tutorial/nodes/activities/LimitDropActivityData.h"
#include "tutorial/nodes/activities/ScrollToValueActivityData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/activities/UiScrollLockActivityData.h"

namespace tobrins::tutorial {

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
