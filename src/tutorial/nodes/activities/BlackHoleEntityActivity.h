#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/ui/Rect.h"
#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/BlackHoleEntityActivityData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/activities/TutorialHandPlacement.h"

namespace tobrins::tutorial {

class BlackHoleMultiple;
class TutorialView;

// Darkens the screen but for a hole around each place its finders find, in the outline of the
// record's kind of object, seen through the field's camera and followed every frame. The overlay
// takes this activity's hole count, tint and edge when the graph is linked, not at the start: of
// several such activities the one linked last sets them, until another kind of black hole starts.
class BlackHoleEntityActivity final : public TutorialActivity<BlackHoleEntityActivityData> {
public:
    // Four corners in cells: x across, y up, z along the field's rows.
    using Outline = std::array<platform::engine::Vector3, 4>;

    BlackHoleEntityActivity(std::shared_ptr<const BlackHoleEntityActivityData> data, TutorialView& view,
                            WorldCameraSource worldCamera);

    void Link(const TutorialNodesContainer& nodes) override;
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    static const Outline& OutlineOf(TutorialEntityShape shape);
    // The smallest screen box of the outline around a world position, through the camera; nothing
    // without a camera.
    static std::optional<platform::ui::Rect> ScreenBoxOf(const platform::world::Camera& camera,
                                                         const platform::engine::Vector3& position,
                                                         TutorialEntityShape shape);

    std::size_t FinderCount() const { return finders_.size(); }

private:
    void PlaceHoles();

    TutorialView& view_;
    WorldCameraSource worldCamera_;
    std::vector<WorldPositionFinder*> finders_;
};

}  // namespace tobrins::tutorial
