#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Rect.h"

namespace tobrins::platform::engine {
class Scene;
}

namespace tobrins::platform::backend {

// One interface element a frame draws, as a player sees it.
struct UiElement {
    // The object's names from its scene's root down, joined by '/'.
    std::string path;
    // Image, Mesh or Text.
    DrawKind kind = DrawKind::Image;
    // Screen pixels, origin at the lower-left corner.
    ui::Rect rect;
    // The masks' common rectangle it is cut to, if any.
    std::optional<ui::Rect> clip;
    // Images: the sprite's key; nothing for an image drawn without one.
    std::optional<std::string> sprite;
    // Texts: the characters that show.
    std::string text;
    // The canvas groups' alpha times the graphic's own.
    float alpha = 1.0f;
};

// Every interface element the scenes draw now, back to front.
std::vector<UiElement> CollectUiElements(const std::vector<engine::Scene*>& scenes);

// {"screen": {"width", "height"}, "elements": [{"path", "kind", "rect": {"x", "y", "width",
// "height"}, "clip" (when cut), "sprite" (images; null without one), "text" (texts), "alpha"}]}
std::string UiDumpJson(const std::vector<UiElement>& elements, device::ScreenSize screen);

// Writes the dump of what the scenes draw now; false after a log line when the file cannot be
// written.
bool WriteUiDump(const std::vector<engine::Scene*>& scenes, device::ScreenSize screen,
                 const std::filesystem::path& file);

}  // namespace tobrins::platform::backend
