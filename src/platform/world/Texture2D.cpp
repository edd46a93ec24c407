#include "platform/world/Texture2D.h"

#include <algorithm>

namespace tobrins::platform::world {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (Contains(x, y)) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = color;
    }
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (!Contains(x, y)) {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

}  // namespace tobrins::platform::world
