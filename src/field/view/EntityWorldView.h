#pragma once

#include <memory>
#include <string>

#include "field/view/EntityViewTemplate.h"
#include "field/view/IColliderProvider.h"
#include "field/view/IFilledEntityEffectProvider.h"
#include "field/view/ISceneObjectProvider.h"
#include "field/view/IStatePresenter.h"
#include "field/view/ITransformProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
class ViewTemplate;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::world {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace tobrins::platform::world

namespace tobrins::field::view {

// The world view of a field entity: its picture lying on the field and, for an entity the player
// touches, the box the picking hits. It holds no game state; the spawner places it and the
// presentation keeps it in step with its entity.
//
// Its parts, by path under its object: "Sprite" (the picture, turned to lie in the field's plane)
// and, for a template with a ready effect, "ReadyEffect" (a burst over the picture); the collider
// is on the root.
class EntityWorldView : public platform::engine::Behaviour,
                        public ISceneObjectProvider,
                        public ITransformProvider,
                        public IColliderProvider,
                        public IStatePresenter,
                        public IFilledEntityEffectProvider {
public:
    static constexpr const char* SpritePath = "Sprite";
    static constexpr const char* ReadyEffectPath = "ReadyEffect";

    EntityWorldView(EntityViewTemplate data, std::shared_ptr<const common::ISpriteProvider> sprites)
        : data_(std::move(data)), sprites_(std::move(sprites)) {}
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The template that makes views of the data, their pictures taken from the provider. With a
    // collider the view can be picked.
    static platform::engine::ViewTemplate MakeTemplate(const EntityViewTemplate& data,
                                                       std::shared_ptr<const common::ISpriteProvider> sprites,
                                                       bool withCollider);

    const std::string& TemplateKey() const { return data_.Key; }
    // The picture's variant part ("{}" of the template's picture names).
    const std::string& Variant() const { return variant_; }
    void SetVariant(std::string variant);
    common::VisualState State() const { return state_; }
    // The picture name shown now.
    virtual std::string SpriteName() const { return data_.SpriteFor(state_, variant_); }
    const EntityViewTemplate& Data() const { return data_; }

    // Spreads the view over an entity's cells: the picture and the collider centred on them,
    // given as the offset of their centre from the anchor cell's and their size in cells. A picture
    // of an entity of more than one cell is stretched to cover them all.
    virtual void SetFootprint(const platform::engine::Vector3& centreOffset,
                              const platform::engine::Vector3& size);

    platform::engine::GameObject& SceneObject() const override;
    platform::engine::Transform& Transform() const override;
    platform::world::Collider* Collider() const override;
    void ShowState(common::VisualState state) override;
    void ShowSmokeEffect() override;

    // The picture lying on the field and its sprite, for a view's own parts.
    static platform::engine::GameObject& AddPicture(platform::engine::GameObject& parent, const char* name);
    // The named picture of the provider, or a named stand-in the backend draws as missing.
    static void ShowPicture(platform::world::SpriteRenderer& renderer, const std::string& name,
                            const common::ISpriteProvider* sprites, const std::string& templateKey);
    // The parts every entity view has, on a root of its own template.
    static void BuildParts(platform::engine::GameObject& root, const EntityViewTemplate& data,
                           bool withCollider);

protected:
    void Awake() override;
    void Refresh();
    // Centres the picture on the footprint and, for more than one cell, stretches it over them.
    void PlaceOnFootprint(platform::world::SpriteRenderer& picture) const;
    bool SpansCells() const;
    const std::shared_ptr<const common::ISpriteProvider>& Sprites() const { return sprites_; }
    // For the clones of a subclass.
    void CopyStateTo(EntityWorldView& clone) const;

private:
    EntityViewTemplate data_;
    std::shared_ptr<const common::ISpriteProvider> sprites_;
    std::string variant_;
    common::VisualState state_ = common::VisualState::Default;
    platform::world::SpriteRenderer* sprite_ = nullptr;
    platform::world::BoxCollider* collider_ = nullptr;
    platform::world::ParticleSystem* readyEffect_ = nullptr;
    platform::engine::Vector3 footprintCentre_ = platform::engine::Vector3::Zero();
    platform::engine::Vector3 footprintSize_ = platform::engine::Vector3::One();
};

}  // namespace tobrins::field::view
