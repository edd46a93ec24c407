#pragma once

#include <cstdint>
#include <vector>

namespace tobrins::platform::world {

// One pixel of a texture, 8 bits a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Color32&) const = default;
};

// A picture drawn by code, pixel by pixel. Rows count upwards from the bottom edge. Changes reach
// the screen at the next Apply (a texture not yet drawn shows the pixels it has when first drawn).
class Texture2D {
public:
    Texture2D(int width, int height);
    // Not copied: a copy would carry the same revision as its original.
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // A pixel outside the texture is left alone.
    void SetPixel(int x, int y, Color32 color);
    // Transparent black outside the texture.
    Color32 GetPixel(int x, int y) const;
    void Fill(Color32 color);
    // Row by row from the bottom edge.
    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Hands the pixels set so far to the drawing.
    void Apply();
    int AppliedCount() const { return applied_; }
    // Changes with each Apply and is never the same for two textures: the drawing keeps its copy of
    // the pixels while the revision stays.
    std::uint64_t Revision() const { return revision_; }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    int applied_ = 0;
    std::uint64_t revision_;
};

}  // namespace tobrins::platform::world
