#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace tobrins::platform::backend {

// Writes what the renderer has drawn (not yet presented) as a PNG; false after a log line
// naming the failing call.
bool WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace tobrins::platform::backend
