/*
 * Builds the object trees of the flying emitters in code and registers each builder under its key.
 * Every builder follows one path: frame the root, put an icon, a label or both under the moved
 * child, then attach the emitter component wired to those parts. The default keys in
 * EmitterSettings equal the ones registered here.
 */
#include "ui/common/EmitterViewTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/IconAndTextEmitter.h"
#include "ui/common/IconEmitter.h"
#include "ui/common/TextEmitter.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {
namespace emitter_templates {

using platform::engine::GameObject;

// Returns the child, not the root: the builders hang the visible parts on it and hand its
// transform to the emitter, so the flight shifts the content while the root stays put.
GameObject& Frame(GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({0.0f, 0.0f});
    return parts::Child(root, "MovedContent", {0.0f, 0.0f}, {0.0f, 0.0f});
}

// Flying icons never take a touch meant for what lies under them.
platform::ui::Image& Icon(GameObject& content, platform::ui::Vector2 position) {
    auto& image =
        parts::Child(content, "Image", position, {64.0f, 64.0f}).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// Like the icon, the label lets touches through to what lies beneath.
platform::ui::Text& Label(GameObject& content, platform::ui::Vector2 position) {
    auto& text = parts::Child(content, "Text", position, {160.0f, 48.0f}).AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(32.0f);
    return text;
}

}  // namespace emitter_templates

// Settings that name another template key need a builder registered under that key as well.
void EmitterViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    registry.Register(IconEmitterKey, &BuildIconEmitter);
    registry.Register(IconAndTextEmitterKey, &BuildIconAndTextEmitter);
    registry.Register(BonusLevelUpEmitterKey, &BuildBonusLevelUpEmitter);
}

void EmitterViewTemplates::BuildIconEmitter(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = emitter_templates::Frame(root);
    platform::ui::Image& image = emitter_templates::Icon(content, {0.0f, 0.0f});
    // The component comes last because its constructor takes the parts built above.
    root.AddComponent<IconEmitter>(content.GetTransform(), image);
}

void EmitterViewTemplates::BuildIconAndTextEmitter(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = emitter_templates::Frame(root);
    platform::ui::Image& icon = emitter_templates::Icon(content, {-40.0f, 0.0f});
    platform::ui::Text& text = emitter_templates::Label(content, {60.0f, 0.0f});
    root.AddComponent<IconAndTextEmitter>(content.GetTransform(), icon, text);
}

// Text alone, so the label sits at the centre instead of being shifted right to make room for an
// icon.
void EmitterViewTemplates::BuildBonusLevelUpEmitter(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = emitter_templates::Frame(root);
    platform::ui::Text& text = emitter_templates::Label(content, {0.0f, 0.0f});
    root.AddComponent<TextEmitter>(content.GetTransform(), text);
}

}  // namespace tobrins::ui::common
