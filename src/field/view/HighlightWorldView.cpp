/*
 * Builds the highlight's object and drives it afterwards. MakeTemplate lays out the glow and arrow
 * nodes, Awake finds them again through the same path constants, and the setters work on the
 * pointers it stored. Before Awake has run those pointers are null, and calls for colour and arrow
 * change nothing.
 */
#include "field/view/HighlightWorldView.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "field/view/EntityViewTemplate.h"
#include "field/view/EntityWorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> HighlightWorldView::Clone() const {
    // Only the rotations are copied. The node pointers stay null because they would lead to the
    // source object's children; the clone's own Awake fills them in.
    auto clone = std::make_unique<HighlightWorldView>();
    clone->arrowRotations_ = arrowRotations_;
    return clone;
}

platform::engine::ViewTemplate HighlightWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    // The template data is captured by value and the sprite provider by shared ownership, so the
    // builder can still run after the arguments are gone.
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](
                                                        platform::engine::GameObject& root) {
        auto& glow =
            *EntityWorldView::AddPicture(root, SpritePath).GetComponent<platform::world::SpriteRenderer>();
        EntityWorldView::ShowPicture(glow, data.Sprite, sprites.get(), data.Key);
        // The glow lies on the cell, under a merge partner standing there.
        glow.SetSortingOrder(-1);
        // The arrow turns about the vertical on its own node; its picture lies on the field.
        platform::engine::GameObject& arrow = root.CreateChild(ArrowPath);
        arrow.GetTransform().localPosition = platform::engine::Vector3{0.0f, 0.02f, 0.0f};
        // This picture hangs under the arrow node, not the root, so it turns with the arrow and
        // its path differs from the glow's.
        auto& point =
            *EntityWorldView::AddPicture(arrow, SpritePath).GetComponent<platform::world::SpriteRenderer>();
        EntityWorldView::ShowPicture(point, data.ReadySprite, sprites.get(), data.Key);
        // Above the glow's -1, so the arrow is drawn over it.
        point.SetSortingOrder(1);
        // Added after both nodes are in place, because Awake looks for them.
        root.AddComponent<HighlightWorldView>();
    });
}

// A node that is not found leaves its pointer null, and the setters then skip that part.
void HighlightWorldView::Awake() {
    if (platform::engine::GameObject* glow = Owner().FindChild(SpritePath)) {
        sprite_ = glow->GetComponent<platform::world::SpriteRenderer>();
    }
    arrow_ = Owner().FindChild(ArrowPath);
}

platform::engine::GameObject& HighlightWorldView::SceneObject() const {
    return Owner();
}

platform::engine::Transform& HighlightWorldView::Transform() const {
    return Owner().GetTransform();
}

platform::engine::GameObject* HighlightWorldView::Arrow() const {
    return arrow_;
}

// The switch ties each direction to its slot in arrowRotations_ without relying on the enum's
// numeric values: Left takes slot 3, 270 degrees by default. An invalid direction throws even when
// there is no arrow, since the arrow is checked only afterwards.
void HighlightWorldView::SetArrowRotation(common::Direction direction) {
    std::size_t index = 0;
    switch (direction) {
        case common::Direction::Up:
            index = 0;
            break;
        case common::Direction::Right:
            index = 1;
            break;
        case common::Direction::Down:
            index = 2;
            break;
        case common::Direction::Left:
            index = 3;
            break;
        default:
            throw std::invalid_argument("direction " + std::to_string(static_cast<int>(direction)));
    }
    if (arrow_ != nullptr) {
        arrow_->GetTransform().SetEulerAngles(platform::engine::Vector3{0.0f, arrowRotations_[index], 0.0f});
    }
}

void HighlightWorldView::SetActive(bool active) {
    if (!Owner().IsDestroyed()) {
        Owner().SetActive(active);
    }
}

void HighlightWorldView::SetPosition(const platform::engine::Vector3& position) {
    if (!Owner().IsDestroyed()) {
        Owner().GetTransform().SetPosition(position);
    }
}

void HighlightWorldView::SetArrowActive(bool active) {
    // Null means Awake has not found an arrow; the second test covers an arrow found earlier and
    // destroyed since.
    if (arrow_ != nullptr && !arrow_->IsDestroyed()) {
        arrow_->SetActive(active);
    }
}

void HighlightWorldView::SetColor(const platform::ui::Color& color) {
    if (sprite_ != nullptr) {
        sprite_->SetColor(color);
    }
}

}  // namespace tobrins::field::view
