/*
 * Ties a graphic to its object's rectangle, which Awake makes sure exists and which is marked for
 * a layout rebuild when the graphic's reported size may change.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(Owner());
}

Canvas* Graphic::GetCanvas() const {
    return GetRectTransform().GetCanvas();
}

bool Graphic::IsRaycastLocationValid(Vector2) const {
    return true;
}

void Graphic::Awake() {
    // Called only for its effect of adding the missing rectangle.
    RectTransform::Of(Owner());
}

void Graphic::SetLayoutDirty() {
    if (auto* rect = RectTransform::Find(Owner())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace tobrins::platform::ui
