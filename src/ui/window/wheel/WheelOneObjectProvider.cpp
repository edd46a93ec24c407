/*
 * Builds one wheel segment, a picture above a line of text, and fills it on request. Build names
 * the two children "Image" and "Text", and the getters find them again by those names, so the
 * names in both places must match. The setters return the segment for chaining and leave it as it
 * is when the child or its component is missing.
 */
#include "ui/window/wheel/WheelOneObjectProvider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::wheel {

WheelOneObjectProvider& WheelOneObjectProvider::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {170.0f, 250.0f});
    // With centred children, the picture spans 40 ± 55, from -15 to 95, and the text -55 ± 30,
    // from -85 to -25, which leaves a gap of 10 between them.
    platform::engine::GameObject& image =
        common::parts::Child(root, "Image", {0.0f, 40.0f}, {110.0f, 110.0f});
    auto& picture = image.AddComponent<platform::ui::Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    platform::engine::GameObject& text = common::parts::Child(root, "Text", {0.0f, -55.0f}, {170.0f, 60.0f});
    auto& label = text.AddComponent<platform::ui::Text>();
    label.SetRaycastTarget(false);
    label.SetFontSize(34.0f);
    label.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    return root.AddComponent<WheelOneObjectProvider>();
}

platform::ui::Image* WheelOneObjectProvider::Image() const {
    // Looked up at each call, not kept in a field: Clone makes a new provider with nothing copied,
    // and it finds the children of its own owner this way.
    platform::engine::GameObject* child = Owner().FindChild("Image");
    return child != nullptr ? child->GetComponent<platform::ui::Image>() : nullptr;
}

platform::ui::Text* WheelOneObjectProvider::Text() const {
    platform::engine::GameObject* child = Owner().FindChild("Text");
    return child != nullptr ? child->GetComponent<platform::ui::Text>() : nullptr;
}

WheelOneObjectProvider& WheelOneObjectProvider::SetImage(std::string_view sprite) {
    if (platform::ui::Image* image = Image(); image != nullptr && !sprite.empty()) {
        common::ImageExtensions::SetSpriteByName(*image, sprite);
    }
    return *this;
}

WheelOneObjectProvider& WheelOneObjectProvider::SetText(const std::string& text) {
    if (platform::ui::Text* label = Text()) {
        label->SetText(text);
    }
    return *this;
}

}  // namespace tobrins::ui::window::wheel
