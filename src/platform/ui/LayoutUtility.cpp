/*
 * Answers what size an object wants along an axis, and which of its components take part in
 * layout. Sizes come from the object's live layout elements, weighed by priority in Resolve;
 * controllers are listed in the order in which a pass must run them. Nothing is cached, so each
 * question looks at the components again.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/engine/GameObject.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

namespace {

template <typename Interface>
std::vector<Interface*> LiveOf(const engine::GameObject& object) {
    std::vector<Interface*> live;
    for (Interface* item : object.GetComponents<Interface>()) {
        // The layout interface is cast across to Behaviour to learn whether the component is live;
        // one that is no Behaviour is left out.
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(item);
        if (behaviour != nullptr && IsLive(*behaviour)) {
            live.push_back(item);
        }
    }
    return live;
}

using Getter = float (ILayoutElement::*)() const;

float Resolve(const RectTransform& rect, Getter getter, float fallback) {
    float value = fallback;
    int priority = INT_MIN;
    for (const ILayoutElement* element : LayoutUtility::ElementsOf(rect.Owner())) {
        const int elementPriority = element->LayoutPriority();
        if (elementPriority < priority) {
            continue;
        }
        const float candidate = (element->*getter)();
        // A negative size is skipped before it can raise the priority. An element of priority 1
        // saying -1 thus leaves a graphic's 120 at priority 0 standing, while one saying 0
        // replaces it. Between equal priorities the larger size wins.
        if (candidate < 0.0f) {
            continue;
        }
        if (elementPriority > priority) {
            value = candidate;
            priority = elementPriority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

}  // namespace

std::vector<ILayoutElement*> LayoutUtility::ElementsOf(const engine::GameObject& object) {
    return LiveOf<ILayoutElement>(object);
}

std::vector<ILayoutController*> LayoutUtility::ControllersOf(const engine::GameObject& object) {
    std::vector<ILayoutController*> controllers = LiveOf<ILayoutController>(object);
    // Controllers that size their own object go first, so a group on it divides the final size;
    // otherwise component order is kept.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const ILayoutController* controller) { return controller->ControlsItself(); });
    return controllers;
}

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return Resolve(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        Resolve(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    // Preferred never falls below the minimum: 80 and 50 give 80.
    return std::max(MinSize(rect, axis), preferred);
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return Resolve(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const LayoutElement* element : rect.Owner().GetComponents<LayoutElement>()) {
        // One enabled element with the flag is enough; a disabled one has no say.
        if (element->IsActiveAndEnabled() && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::platform::ui
