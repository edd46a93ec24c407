/*
 * Carries a camera's picture to a UI image through a texture that this component owns. Awake makes
 * the texture and hands it to both; OnDestroy takes it back from whichever still uses it.
 */
#include "field/view/ThirdDRender.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/ui/RawImage.h"
#include "platform/world/Camera.h"

namespace tobrins::field::view {

// Defined here, where RenderTexture is a complete type, as the unique_ptr member needs for
// deleting it.
ThirdDRender::ThirdDRender() = default;
ThirdDRender::~ThirdDRender() = default;

void ThirdDRender::Awake() {
    renderCamera.Reset(Owner().GetComponent<platform::world::Camera>());
    // The resolution is read only here, so a later change does not resize the texture.
    renderTexture =
        std::make_unique<platform::engine::RenderTexture>(imageResolution.x, imageResolution.y, DepthBits);
    if (platform::world::Camera* camera = renderCamera.Get()) {
        camera->SetTargetTexture(renderTexture.get());
    }
    if (platform::ui::RawImage* image = targetImage.Get()) {
        image->SetTexture(renderTexture.get());
    }
}

// The texture goes with this component: nothing may keep drawing into it or showing it.
void ThirdDRender::OnDestroy() {
    // A target texture that was set by other code in the meantime stays in place.
    if (platform::world::Camera* camera = renderCamera.Get();
        camera != nullptr && camera->TargetTexture() == renderTexture.get()) {
        camera->SetTargetTexture(nullptr);
    }
    if (platform::ui::RawImage* image = targetImage.Get();
        image != nullptr && image->Texture() == renderTexture.get()) {
        image->SetTexture(nullptr);
    }
}

}  // namespace tobrins::field::view
