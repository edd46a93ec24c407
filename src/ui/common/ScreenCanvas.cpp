#include "ui/common/ScreenCanvas.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace tobrins::ui::common {

platform::ui::Canvas& ScreenCanvas::Add(platform::engine::GameObject& object) {
    auto& scaler = object.AddComponent<platform::ui::CanvasScaler>();
    scaler.SetMode(platform::ui::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // The smaller of the two ratios: the width on a screen taller than the reference, the height
    // on a wider one.
    scaler.SetMatchMode(platform::ui::ScreenMatchMode::Expand);
    return object.AddComponent<platform::ui::Canvas>();
}

}  // namespace tobrins::ui::common
