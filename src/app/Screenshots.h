#pragma once

#include <filesystem>
#include <vector>

namespace tobrins::platform::engine {
class Scene;
class SceneManager;
}  // namespace tobrins::platform::engine

namespace tobrins::app {

// What a frame shows: the loaded scenes in load order, then the scene kept across loads.
std::vector<platform::engine::Scene*> DrawnScenes(platform::engine::SceneManager& scenes);

// A headless run has no window to read the picture from: the frame is drawn in memory at the
// device's screen size and written as a PNG.
void SaveOffscreenScreenshot(platform::engine::SceneManager& scenes, const std::filesystem::path& file);

}  // namespace tobrins::app
