#pragma once

#include <memory>

#include "tutorial/nodes/activities/PointUiObjectActivityData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/activities/TutorialHandActivity.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::tutorial {

class ITutorialScreens;

// Taps with the hand on a UI object: on its pointing pivot when it has one, else on its own
// place; the hand follows the object every frame. A hint's hand hides while the player looks at
// a window or a popup.
class PointUiObjectActivity final : public TutorialHandActivity<PointUiObjectActivityData> {
public:
    PointUiObjectActivity(std::shared_ptr<const PointUiObjectActivityData> data, TutorialUiLayers layers,
                          TutorialProviderPool& pool, const ITutorialScreens& screens);

    void Link(const TutorialNodesContainer& nodes) override;

    // The UI rectangle pointed at in this run, once looked up.
    platform::ui::RectTransform* TargetUiObject() const;

protected:
    bool BehindHud() const override { return Data().BehindHud; }
    void Start(TutorialHand& hand) override;
    void Follow(TutorialHand& hand) override;
    void Forget() override;

private:
    void Place(TutorialHand& hand);

    const ITutorialScreens& screens_;
    SceneObjectFinder* finder_ = nullptr;
    platform::ui::RectTransform* target_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> targetLife_;
};

}  // namespace tobrins::tutorial
