/*
 * Shows an entity as a sprite lying on the field, with an optional pick box and burst effect.
 * MakeTemplate builds these parts on a root object before adding the view, and Awake then finds
 * them and keeps raw pointers, any of which may be null. Variant and state meet in Refresh, which
 * asks SpriteName for the picture and hands it to ShowPicture; changes to them before Awake are
 * just stored and show with its Refresh. SetFootprint fits picture and box to the entity's cells,
 * and Refresh reuses the stored size when a new picture arrives.
 */
#include "field/view/EntityWorldView.h"

#include <unordered_set>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/log/Logger.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

// The pictures lie in the field's plane (x, z): their up is the field's +z.
constexpr Vector3 LyingOnTheField{90.0f, 0.0f, 0.0f};
// Thin, so a ray from above meets the top of the entity first.
constexpr float ColliderHeight = 0.2f;

// Remembers names for the life of the program. The name alone is the key, so a sprite missing from
// two templates is logged once, with the first template's key.
void WarnMissingSpriteOnce(const std::string& name, const std::string& templateKey) {
    static std::unordered_set<std::string> warned;
    if (warned.insert(name).second) {
        platform::log::Logger::Warning("Field> View template '{}': no sprite '{}'", templateKey, name);
    }
}

// The ready effect is a short burst: one pass, then it stops by itself.
constexpr double ReadyEffectSeconds = 1.0;

}  // namespace

// The part pointers and the footprint are not copied: the pointers belong to the original's
// object, so Awake has to find the clone's own, and the footprint stays at one cell until
// SetFootprint is called.
std::unique_ptr<platform::engine::Behaviour> EntityWorldView::Clone() const {
    auto clone = std::make_unique<EntityWorldView>(data_, sprites_);
    CopyStateTo(*clone);
    return clone;
}

void EntityWorldView::CopyStateTo(EntityWorldView& clone) const {
    clone.variant_ = variant_;
    clone.state_ = state_;
}

GameObject& EntityWorldView::AddPicture(GameObject& parent, const char* name) {
    GameObject& picture = parent.CreateChild(name);
    picture.GetTransform().localRotation = LyingOnTheField;
    picture.AddComponent<platform::world::SpriteRenderer>();
    return picture;
}

void EntityWorldView::BuildParts(GameObject& root, const EntityViewTemplate& data, bool withCollider) {
    AddPicture(root, SpritePath);
    if (withCollider) {
        // Raised by half its height, the box stands on the field: centre 0.1 and height 0.2 span 0
        // to 0.2. It covers one cell until SetFootprint resizes it.
        root.AddComponent<platform::world::BoxCollider>(Vector3{0.0f, ColliderHeight * 0.5f, 0.0f},
                                                        Vector3{1.0f, ColliderHeight, 1.0f});
    }
    if (data.HasReadyEffect) {
        GameObject& effect = root.CreateChild(ReadyEffectPath);
        // Slightly above the picture; SetFootprint keeps this height when it moves the effect.
        effect.GetTransform().localPosition = Vector3{0.0f, 0.05f, 0.0f};
        auto& particles = effect.AddComponent<platform::world::ParticleSystem>();
        particles.SetDuration(ReadyEffectSeconds);
        particles.SetLooping(false);
    }
}

platform::engine::ViewTemplate EntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites,
    bool withCollider) {
    // The data is captured by copy and the provider as a shared pointer, so the template can
    // outlive the caller's arguments.
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites), withCollider](GameObject& root) {
            // The parts come before the view, so that they exist when its Awake searches for them.
            BuildParts(root, data, withCollider);
            root.AddComponent<EntityWorldView>(data, sprites);
        });
}

void EntityWorldView::Awake() {
    if (GameObject* picture = Owner().FindChild(SpritePath)) {
        sprite_ = picture->GetComponent<platform::world::SpriteRenderer>();
    }
    collider_ = Owner().GetComponent<platform::world::BoxCollider>();
    if (GameObject* effect = Owner().FindChild(ReadyEffectPath)) {
        readyEffect_ = effect->GetComponent<platform::world::ParticleSystem>();
    }
    // Shows the state and variant already held, such as those a clone received from CopyStateTo.
    Refresh();
}

void EntityWorldView::ShowSmokeEffect() {
    if (readyEffect_ != nullptr) {
        readyEffect_->Play();
    }
}

void EntityWorldView::SetVariant(std::string variant) {
    variant_ = std::move(variant);
    Refresh();
}

void EntityWorldView::ShowState(common::VisualState state) {
    state_ = state;
    Refresh();
}

// For example, an entity of 2 by 3 cells anchored at its low corner comes with offset (0.5, 0, 1)
// and size (2, 1, 3); the box then gets centre (0.5, 0.1, 1) and size (2, 0.2, 3).
void EntityWorldView::SetFootprint(const Vector3& centreOffset, const Vector3& size) {
    // Stored even when the parts are missing, since Refresh places later pictures by these values.
    footprintCentre_ = centreOffset;
    footprintSize_ = size;
    if (sprite_ != nullptr) {
        PlaceOnFootprint(*sprite_);
    }
    if (readyEffect_ != nullptr) {
        Vector3& place = readyEffect_->GetTransform().localPosition;
        place = Vector3{centreOffset.x, place.y, centreOffset.z};
    }
    if (collider_ != nullptr) {
        collider_->SetCenter(Vector3{centreOffset.x, ColliderHeight * 0.5f, centreOffset.z});
        collider_->SetSize(Vector3{size.x, ColliderHeight, size.z});
    }
}

platform::engine::GameObject& EntityWorldView::SceneObject() const {
    return Owner();
}

platform::engine::Transform& EntityWorldView::Transform() const {
    return Owner().GetTransform();
}

platform::world::Collider* EntityWorldView::Collider() const {
    return collider_;
}

void EntityWorldView::Refresh() {
    if (sprite_ == nullptr) {
        return;
    }
    // SpriteName is virtual, so a subclass can name another picture and still use this path.
    ShowPicture(*sprite_, SpriteName(), sprites_.get(), data_.Key);
    if (SpansCells()) {
        // Another state's picture may have another size.
        PlaceOnFootprint(*sprite_);
    }
}

bool EntityWorldView::SpansCells() const {
    // The default size is one by one, so a view without a SetFootprint call counts as a single
    // cell.
    return footprintSize_.x > 1.0f || footprintSize_.z > 1.0f;
}

void EntityWorldView::PlaceOnFootprint(platform::world::SpriteRenderer& picture) const {
    platform::engine::Transform& transform = picture.GetTransform();
    transform.localPosition = footprintCentre_;
    const platform::assets::Sprite& sprite = picture.Sprite();
    // The unscaled picture's size in world units: 256 pixels at 128 per unit give 2, and a
    // footprint 3 wide then gets scale 1.5. A pixelsPerUnit of zero gives 0, which skips the
    // scaling below and avoids dividing by zero.
    const float width = sprite.pixelsPerUnit > 0.0f ? sprite.width / sprite.pixelsPerUnit : 0.0f;
    const float height = sprite.pixelsPerUnit > 0.0f ? sprite.height / sprite.pixelsPerUnit : 0.0f;
    // A single cell's picture keeps its own size (and whatever scale its animations give it).
    if (SpansCells() && width > 0.0f && height > 0.0f) {
        // The picture lies in the field's plane: its height runs along the field's z.
        transform.localScale = Vector3{footprintSize_.x / width, footprintSize_.z / height, 1.0f};
    }
}

void EntityWorldView::ShowPicture(platform::world::SpriteRenderer& renderer, const std::string& name,
                                  const common::ISpriteProvider* sprites, const std::string& templateKey) {
    std::optional<platform::assets::Sprite> picture;
    // An empty name means no lookup and no warning, just a sprite with an empty key. A null
    // provider makes any other name count as missing.
    if (sprites != nullptr && !name.empty()) {
        picture = sprites->GetSpriteByKey(name);
    }
    if (!picture.has_value()) {
        if (!name.empty()) {
            WarnMissingSpriteOnce(name, templateKey);
        }
        // Named all the same: a backend shows a missing picture as its placeholder.
        platform::assets::Sprite named;
        named.key = name;
        picture = std::move(named);
    }
    renderer.SetSprite(std::move(*picture));
}

}  // namespace tobrins::field::view
