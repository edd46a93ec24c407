#pragma once

#include <vector>

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class ILayoutController;
class ILayoutElement;
class RectTransform;

// What layouts read of an object: its minimum, preferred and flexible sizes along an axis
// (0 horizontal, 1 vertical), resolved over all its layout elements by priority. Without any
// element an object has minimum 0, preferred 0 and flexible 0; the preferred size is never
// below the minimum.
class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);

    // Whether a parent's layout skips the object (a LayoutElement asks it to).
    static bool IgnoresLayout(const RectTransform& rect);

    // The enabled layout elements and controllers on an object; self controllers come first.
    static std::vector<ILayoutElement*> ElementsOf(const engine::GameObject& object);
    static std::vector<ILayoutController*> ControllersOf(const engine::GameObject& object);
};

}  // namespace tobrins::platform::ui
