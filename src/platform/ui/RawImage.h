#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace tobrins::platform::engine {
class RenderTexture;
}

namespace tobrins::platform::ui {

// A UI graphic that shows a texture as it is, such as the picture a camera draws into.
class RawImage : public Graphic {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<RawImage>(*this); }

    // None: nothing is shown.
    const engine::RenderTexture* Texture() const { return texture_; }
    void SetTexture(const engine::RenderTexture* texture) { texture_ = texture; }

private:
    const engine::RenderTexture* texture_ = nullptr;
};

}  // namespace tobrins::platform::ui
