#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class RenderTexture;
}
namespace tobrins::platform::ui {
class RawImage;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::field::view {

// Shows what the camera of its object sees in a UI image: when it is made, the camera draws into
// a texture of the resolution set on it, which the image shows.
class ThirdDRender : public platform::engine::Behaviour {
public:
    static constexpr int DepthBits = 32;

    struct Resolution {
        int x = 256;
        int y = 256;
    };

    ThirdDRender();
    ~ThirdDRender() override;

    // Set on the carrying object before it wakes.
    Resolution imageResolution;
    platform::ui::ComponentRef<platform::ui::RawImage> targetImage;

    platform::world::Camera* RenderCamera() const { return renderCamera.Get(); }
    const platform::engine::RenderTexture* Texture() const { return renderTexture.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::ui::ComponentRef<platform::world::Camera> renderCamera;
    std::unique_ptr<platform::engine::RenderTexture> renderTexture;
};

}  // namespace tobrins::field::view
