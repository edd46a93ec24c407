/*
 * Keeps a single black texel whose alpha is the fade, and offers it for the camera's whole pixel
 * area. SetAlpha rewrites the texel, while the two ScreenTexture overrides tell what to draw and
 * where.
 */
#include "platform/world/ScreenFade.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"

namespace tobrins::platform::world {

ScreenFade::ScreenFade() : veil_(std::make_unique<Texture2D>(1, 1)) {
    veil_->Fill(Color32{0, 0, 0, 0});
    veil_->Apply();
}

void ScreenFade::SetAlpha(float alpha) {
    const float next = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    // An unchanged alpha skips the Apply, which would give the texel a new revision for nothing.
    if (next == alpha_) {
        return;
    }
    alpha_ = next;
    veil_->Fill(Color32{0, 0, 0, static_cast<std::uint8_t>(std::lround(alpha_ * 255.0f))});
    veil_->Apply();
}

const Texture2D* ScreenFade::ScreenTextureImage() const {
    return alpha_ > 0.0f ? veil_.get() : nullptr;
}

ui::Rect ScreenFade::ScreenTextureRect() const {
    const Camera* camera = Owner().GetComponent<Camera>();
    if (camera == nullptr) {
        return {};
    }
    const ui::Rect area = camera->PixelRect();
    // The rectangle counts from the camera's own corner, so the area's offset is dropped.
    return {0.0f, 0.0f, area.width, area.height};
}

}  // namespace tobrins::platform::world
