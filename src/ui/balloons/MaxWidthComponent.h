#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class LayoutElement;
class RectTransform;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::balloons {

// Keeps a growing text box from growing past a width: once the box reaches it, its layout
// elements are held at that width and the text wraps instead.
class MaxWidthComponent : public platform::engine::Behaviour {
public:
    MaxWidthComponent() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    float MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(float width) { maxWidth_ = width; }
    // The box whose width is watched.
    void SetRect(platform::ui::RectTransform* rect);
    void AddLayout(platform::ui::LayoutElement& element);

    void CheckWidth();

private:
    MaxWidthComponent(const MaxWidthComponent& other) = default;

    float maxWidth_ = 0.0f;
    platform::ui::ComponentRef<platform::ui::RectTransform> rect_;
    std::vector<platform::ui::ComponentRef<platform::ui::LayoutElement>> layouts_;
};

}  // namespace tobrins::ui::balloons
