#pragma once

namespace tobrins::platform::engine {

// A picture a camera draws into instead of the screen, for a UI image to show.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits)
        : width_(width), height_(height), depthBits_(depthBits) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }

private:
    int width_;
    int height_;
    int depthBits_;
};

}  // namespace tobrins::platform::engine
