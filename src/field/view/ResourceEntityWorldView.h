#pragma once

#include <memory>
#include <string>

#include "field/view/EntityWorldView.h"
#include "platform/engine/Vector3.h"

namespace tobrins::field {
class Entity;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::field::view {

// A resource lying on the field (a coin, gem, key, crown, elixir or crystal), and where the reward
// icons start their flight when it is collected. Its picture is the template's pattern with the
// resource's name; a picture the sprites lack leaves the view blank rather than showing a stand-in,
// as a wrong resource on the field would mislead the player.
class ResourceEntityWorldView : public EntityWorldView {
public:
    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // By the entity's exact class; any class but the six resources is a programming error.
    void SetVisuals(const Entity& resource);
    bool HasVisuals() const { return hasVisuals_; }
    std::string SpriteName() const override;

    // The view's place on the screen, in the camera's pixels, with z 0.
    void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera);
    const platform::engine::Vector3& EmitterOriginScreenPosition() const { return emitterOrigin_; }

private:
    bool hasVisuals_ = false;
    platform::engine::Vector3 emitterOrigin_ = platform::engine::Vector3::Zero();
};

}  // namespace tobrins::field::view
