/*
 * Keeps layout sizes set by hand and queues a rebuild of the owner's rectangle when one of them
 * really changes. The size setters share Set, while the ignore flag and the priority make their
 * own comparison; all of them end in Changed.
 */
#include "platform/ui/LayoutElement.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

void LayoutElement::Changed() {
    // Without a RectTransform there is nothing to lay out; the new value is still stored.
    if (auto* rect = RectTransform::Find(Owner())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutElement::Set(float& field, float value) {
    // NaN differs even from itself, so it would pass the comparison below on every call and queue
    // a rebuild each time.
    if (std::isnan(value)) {
        log::Logger::Warning("UI> layout size NaN on '{}' refused", Owner().Name());
        return;
    }
    if (field != value) {
        field = value;
        Changed();
    }
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ != ignore) {
        ignoreLayout_ = ignore;
        Changed();
    }
}

void LayoutElement::SetMinWidth(float value) {
    Set(minWidth_, value);
}
void LayoutElement::SetPreferredWidth(float value) {
    Set(preferredWidth_, value);
}
void LayoutElement::SetFlexibleWidth(float value) {
    Set(flexibleWidth_, value);
}
void LayoutElement::SetMinHeight(float value) {
    Set(minHeight_, value);
}
void LayoutElement::SetPreferredHeight(float value) {
    Set(preferredHeight_, value);
}
void LayoutElement::SetFlexibleHeight(float value) {
    Set(flexibleHeight_, value);
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority_ != priority) {
        priority_ = priority;
        Changed();
    }
}

}  // namespace tobrins::platform::ui
