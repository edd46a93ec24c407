/*
 * Shows one of six resources on the field and keeps the screen point its reward icons start from.
 * SetVisuals turns the entity's class into a name, checks that the sprites have the matching
 * picture, and records the result in a flag that SpriteName and the picture's visibility follow.
 * The screen point is worked out separately, on request.
 */
#include "field/view/ResourceEntityWorldView.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "common/ISpriteProvider.h"
#include "field/Coin.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/Key.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/log/Logger.h"
#include "platform/world/Camera.h"

namespace tobrins::field::view {
namespace {

// Comparing type ids matches the object's own class alone: a class derived from Coin is not a Coin
// here, while a dynamic_cast would accept it.
template <typename T>
bool IsExactly(const Entity& entity) {
    return typeid(entity) == typeid(T);
}

// The name the pictures give the resource; empty for any other class.
const char* ExactResourceName(const Entity& entity) {
    if (IsExactly<Coin>(entity)) {
        return "coin";
    }
    if (IsExactly<Elixir>(entity)) {
        return "elixir";
    }
    if (IsExactly<Gem>(entity)) {
        return "gem";
    }
    if (IsExactly<Crown>(entity)) {
        return "crown";
    }
    if (IsExactly<Key>(entity)) {
        return "key";
    }
    if (IsExactly<Crystal>(entity)) {
        return "crystal";
    }
    return "";
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> ResourceEntityWorldView::Clone() const {
    auto clone = std::make_unique<ResourceEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    // The flag belongs to this class, so the base's CopyStateTo cannot carry it over. The emitter
    // origin is not copied and starts at zero in the clone.
    clone->hasVisuals_ = hasVisuals_;
    return clone;
}

platform::engine::ViewTemplate ResourceEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            root.AddComponent<ResourceEntityWorldView>(data, sprites);
        });
}

void ResourceEntityWorldView::SetVisuals(const Entity& resource) {
    const std::string name = ExactResourceName(resource);
    if (name.empty()) {
        // Thrown before any member changes, so the view keeps what it showed before.
        throw std::invalid_argument(std::string("Unsupported entity visuals of type ") +
                                    typeid(resource).name());
    }
    const std::string picture = Data().SpriteFor(State(), name);
    // The order matters: the null test guards the HasSprite call after it.
    hasVisuals_ = Sprites() != nullptr && !picture.empty() && Sprites()->HasSprite(picture);
    if (!hasVisuals_) {
        platform::log::Logger::Error("PRUVO2-1758 still not fixed. {}", Owner().Name());
    }
    // The variant is set even when the picture is lacking, and after the flag, so a SpriteName
    // call made from here on sees the new result.
    SetVariant(name);
    if (platform::engine::GameObject* shown = Owner().FindChild(SpritePath)) {
        // Also turns the picture back on when a view that was blank gets a resource whose picture
        // exists.
        shown->SetActive(hasVisuals_);
    }
}

std::string ResourceEntityWorldView::SpriteName() const {
    return hasVisuals_ ? EntityWorldView::SpriteName() : std::string();
}

void ResourceEntityWorldView::UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera) {
    // A snapshot: it has to be taken again after the view or the camera moves. The depth in
    // screen.z is dropped.
    const platform::engine::Vector3 screen = worldCamera.WorldToScreenPoint(Transform().Position());
    emitterOrigin_ = platform::engine::Vector3{screen.x, screen.y, 0.0f};
}

}  // namespace tobrins::field::view
