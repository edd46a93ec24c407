/*
 * Turns what the given scenes draw into an indented JSON document and writes it to a file.
 * CollectUiElements flattens the draw list into plain records in the list's order, and UiDumpJson
 * works from those records and the screen size alone. WriteUiDump runs the two in turn and logs
 * the outcome.
 */
#include "platform/backend/UiDump.h"

#include <algorithm>

#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::backend {
namespace {

std::string PathOf(const engine::GameObject& object) {
    // Names are gathered from the object up to its root and then joined in reverse, so a Button in
    // a Panel in a Canvas gives "Canvas/Panel/Button".
    std::vector<const std::string*> names;
    for (const engine::GameObject* node = &object; node != nullptr; node = node->Parent()) {
        names.push_back(&node->Name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // Tests the path built so far, so there is no leading slash, not even after a root with an
        // empty name.
        if (!path.empty()) {
            path += '/';
        }
        path += **name;
    }
    return path;
}

json::Value RectValue(const ui::Rect& rect) {
    json::Value value = json::Value::MakeObject();
    value.Set("x", static_cast<double>(rect.x));
    value.Set("y", static_cast<double>(rect.y));
    value.Set("width", static_cast<double>(rect.width));
    value.Set("height", static_cast<double>(rect.height));
    return value;
}

const char* KindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::Image:
            return "image";
        case DrawKind::Mesh:
            return "mesh";
        case DrawKind::Text:
            return "text";
        default:
            return "other";
    }
}

}  // namespace

std::vector<UiElement> CollectUiElements(const std::vector<engine::Scene*>& scenes) {
    DrawList list;
    list.Collect(scenes);
    std::vector<UiElement> elements;
    for (const DrawItem& item : list.Items()) {
        const ui::Graphic* graphic = nullptr;
        UiElement element;
        element.kind = item.kind;
        element.clip = item.clip;
        // Both the kind and its pointer must match; otherwise the graphic stays null and the item
        // is skipped below.
        if (item.kind == DrawKind::Image && item.image != nullptr) {
            graphic = item.image;
            // Without a sprite the key stays unset, which UiDumpJson later writes as null.
            if (item.image->GetSprite().has_value()) {
                element.sprite = item.image->SpriteKey();
            }
        } else if (item.kind == DrawKind::Mesh && item.mesh != nullptr) {
            graphic = item.mesh;
        } else if (item.kind == DrawKind::Text && item.text != nullptr) {
            graphic = item.text;
            element.text = item.text->VisibleText();
        }
        // Also passes over items of any other kind, so the dump can hold fewer entries than the
        // draw list.
        if (graphic == nullptr) {
            continue;
        }
        element.path = PathOf(graphic->Owner());
        element.rect = ui::RectTransform::Of(graphic->Owner()).ScreenRect();
        // A graphic at 0.5 under groups that come to 0.5 is reported as 0.25.
        element.alpha = item.alpha * graphic->Alpha();
        elements.push_back(std::move(element));
    }
    return elements;
}

std::string UiDumpJson(const std::vector<UiElement>& elements, device::ScreenSize screen) {
    json::Value document = json::Value::MakeObject();
    json::Value size = json::Value::MakeObject();
    size.Set("width", screen.width);
    size.Set("height", screen.height);
    document.Set("screen", std::move(size));
    json::Value list = json::Value::MakeArray();
    for (const UiElement& element : elements) {
        json::Value entry = json::Value::MakeObject();
        entry.Set("path", element.path);
        entry.Set("kind", KindName(element.kind));
        entry.Set("rect", RectValue(element.rect));
        // The key is left out when nothing cuts the element, so a reader must not expect it.
        if (element.clip.has_value()) {
            entry.Set("clip", RectValue(*element.clip));
        }
        if (element.kind == DrawKind::Image) {
            // Images carry this key even without a sprite, as null; other kinds do not have it at
            // all.
            entry.Set("sprite", element.sprite.has_value() ? json::Value(*element.sprite) : json::Value());
        }
        if (element.kind == DrawKind::Text) {
            entry.Set("text", element.text);
        }
        entry.Set("alpha", static_cast<double>(element.alpha));
        list.Push(std::move(entry));
    }
    document.Set("elements", std::move(list));
    return json::Dump(document, json::Formatting::Indented);
}

bool WriteUiDump(const std::vector<engine::Scene*>& scenes, device::ScreenSize screen,
                 const std::filesystem::path& file) {
    // Collected once and kept, so the count in the log matches what was written.
    const std::vector<UiElement> elements = CollectUiElements(scenes);
    if (!device::FileSystem::WriteAllText(file, UiDumpJson(elements, screen))) {
        log::Logger::Error("Backend> The interface dump could not be written to {}", file.string());
        return false;
    }
    log::Logger::Log("Backend> Wrote {} interface elements to {}", elements.size(), file.string());
    return true;
}

}  // namespace tobrins::platform::backend
