#pragma once

#include <memory>

#include "tutorial/nodes/activities/PointWorldPosActivityData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/activities/TutorialHandActivity.h"

namespace tobrins::tutorial {

class ITutorialScreens;

// Taps with the hand on a place of the field, seen through the field's camera; the hand follows
// the place every frame. Its place is worked out in the tutorial layer's space also when it
// hangs beneath the HUD. A hint's hand hides as on a UI object.
class PointWorldPosActivity final : public TutorialHandActivity<PointWorldPosActivityData> {
public:
    PointWorldPosActivity(std::shared_ptr<const PointWorldPosActivityData> data, TutorialProviderPool& pool,
                          TutorialUiLayers layers, WorldCameraSource worldCamera,
                          const ITutorialScreens& screens);

    void Link(const TutorialNodesContainer& nodes) override;

protected:
    bool BehindHud() const override { return Data().BehindHud; }
    void Start(TutorialHand& hand) override;
    void Follow(TutorialHand& hand) override;

private:
    void Place(TutorialHand& hand) const;

    WorldCameraSource worldCamera_;
    const ITutorialScreens& screens_;
    WorldPositionFinder* finder_ = nullptr;
};

}  // namespace tobrins::tutorial
