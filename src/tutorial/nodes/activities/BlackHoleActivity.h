#pragma once

#include <memory>

#include "platform/ui/Rect.h"
#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/BlackHoleActivityData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"

namespace tobrins::tutorial {

class BlackHoleMultiple;
class TutorialView;

// Darkens the screen but for two holes around the objects its two finders find, following them
// every frame; a missing finder's hole is closed at the screen's corner.
class BlackHoleActivity final : public TutorialActivity<BlackHoleActivityData> {
public:
    BlackHoleActivity(std::shared_ptr<const BlackHoleActivityData> data, TutorialView& view);

    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // The viewport box of a UI object's rectangle on the overlay's screen.
    static platform::ui::Rect BoundsOf(const BlackHoleMultiple& overlay,
                                       platform::engine::GameObject& object);

private:
    void PlaceHoles();

    TutorialView& view_;
    SceneObjectFinder* finder_ = nullptr;
    SceneObjectFinder* finder2_ = nullptr;
};

}  // namespace tobrins::tutorial
