/*
 * Holds pixels in a flat row-major array and stamps each texture with revisions from one shared
 * counter. Writes touch only the pixels; Apply gives the new stamp.
 */
#include "platform/world/Texture2D.h"

#include <algorithm>
#include <atomic>

namespace tobrins::platform::world {
namespace {

// The first number is 1, and the atomic keeps numbers distinct across threads.
std::uint64_t NextTextureRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

// Negative sizes become 0. The sizes must stay declared before pixels_, which is sized from them.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      revision_(NextTextureRevision()) {}

void Texture2D::Apply() {
    ++applied_;
    revision_ = NextTextureRevision();
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (Contains(x, y)) {
        // In a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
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
