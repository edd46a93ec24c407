/*
 * Shows one sprite in flight through two switches: the image component, off from Awake until the
 * first run, and the image's object, off after a flight or a reset until SetIcon switches it on.
 */
#include "ui/common/IconEmitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::common {

IconEmitter::IconEmitter(platform::engine::Transform& movedContent, platform::ui::Image& image)
    : Emitter(movedContent), image_(&image) {}

void IconEmitter::Awake() {
    // The picture shows only in flight, not while the emitter waits in its pool.
    image_->SetEnabled(false);
}

IconEmitter& IconEmitter::SetIcon(std::string_view sprite) {
    // Without this a reused emitter would fly unseen, as OnRun enables only the component.
    image_->Owner().SetActive(true);
    ImageExtensions::SetSpriteByName(*image_, sprite);
    return *this;
}

void IconEmitter::OnRun(platform::engine::Vector3 origin, platform::engine::Vector3 target) {
    image_->SetEnabled(true);
    Emitter::OnRun(origin, target);
}

void IconEmitter::OnRunEnded() {
    image_->Owner().SetActive(false);
    PublishRelease();
}

void IconEmitter::Reset() {
    image_->Owner().SetActive(false);
    Emitter::Reset();
}

}  // namespace tobrins::ui::common
