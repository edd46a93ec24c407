/*
 * Caps the preferred width of the registered layout elements once the watched box reaches the
 * maximum.
 */
#include "ui/balloons/MaxWidthComponent.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::balloons {

std::unique_ptr<platform::engine::Behaviour> MaxWidthComponent::Clone() const {
    return std::unique_ptr<MaxWidthComponent>(new MaxWidthComponent(*this));
}

void MaxWidthComponent::OnCloned(const platform::engine::CloneMap& map) {
    // Without this a clone would measure and resize the original's parts.
    rect_.Remap(map);
    for (auto& layout : layouts_) {
        layout.Remap(map);
    }
}

void MaxWidthComponent::SetRect(platform::ui::RectTransform* rect) {
    rect_.Reset(rect);
}

void MaxWidthComponent::AddLayout(platform::ui::LayoutElement& element) {
    layouts_.emplace_back(&element);
}

void MaxWidthComponent::CheckWidth() {
    platform::ui::RectTransform* rect = rect_.Get();
    // The limit itself counts as reached: with a maximum of 300, a width of 299 changes nothing,
    // while 300 sets each live element to 300.
    if (rect == nullptr || rect->LocalRect().width < maxWidth_) {
        return;
    }
    for (const auto& layout : layouts_) {
        if (platform::ui::LayoutElement* element = layout.Get()) {
            element->SetPreferredWidth(maxWidth_);
        }
    }
}

}  // namespace tobrins::ui::balloons
