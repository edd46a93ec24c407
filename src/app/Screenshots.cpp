/*
 * Gathers the scenes that make up a picture and draws them once, in a renderer created for that
 * single file.
 */
#include "app/Screenshots.h"

#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/SceneManager.h"

namespace tobrins::app {

std::vector<platform::engine::Scene*> DrawnScenes(platform::engine::SceneManager& scenes) {
    std::vector<platform::engine::Scene*> drawn = scenes.LoadedScenes();
    // The list was returned by value, so adding to it leaves the manager's own list alone.
    drawn.push_back(&scenes.PersistentScene());
    return drawn;
}

void SaveOffscreenScreenshot(platform::engine::SceneManager& scenes, const std::filesystem::path& file) {
    const platform::device::ScreenSize screen = platform::device::DeviceInfo::Current().Screen();
    const auto renderer = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
    // Without a renderer no file is written.
    if (renderer == nullptr) {
        return;
    }
    renderer->Draw(DrawnScenes(scenes));
    renderer->SaveScreenshot(file);
}

}  // namespace tobrins::app
