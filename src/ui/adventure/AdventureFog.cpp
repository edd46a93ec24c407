/*
 * Stretches one fog picture over the strip of map between two gates, then slides or fades it as
 * that strip changes. The root object marks the strip's lower edge and carries the slide, while
 * the child picture carries the scale, offset and opacity. Gates are first turned into a lower
 * edge and a height; SetSizeAndPosition applies both at once, MoveFog applies the height only when
 * its slide completes. Slide and fade are separate tweens, so one can be restarted without
 * stopping the other.
 */
#include "ui/adventure/AdventureFog.h"

#include <utility>

#include "common/Constants.h"
#include "common/ISpriteProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureSortingOrder.h"

namespace tobrins::ui::adventure {

// The tweens are left out of the copy because their callbacks hold the source's this and renderer;
// a clone starts with nothing running.
AdventureFog::AdventureFog(const AdventureFog& other)
    : Behaviour(other), _animationDuration(other._animationDuration), _sprite(other._sprite) {}

AdventureFog::~AdventureFog() = default;

std::unique_ptr<platform::engine::Behaviour> AdventureFog::Clone() const {
    return std::make_unique<AdventureFog>(*this);
}

void AdventureFog::OnCloned(const platform::engine::CloneMap& map) {
    // The copy constructor took the source's pointer, so without this step the clone would resize
    // and fade the source's picture.
    _sprite = map.Map(_sprite);
}

AdventureFog& AdventureFog::Build(platform::engine::GameObject& root,
                                  const tobrins::common::ISpriteProvider* sprites) {
    platform::engine::GameObject& picture = root.CreateChild("Sprite");
    auto& renderer = picture.AddComponent<platform::world::SpriteRenderer>();
    if (sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(SpriteName)) {
            renderer.SetSprite(std::move(*sprite));
        }
    }
    renderer.SetSortingOrder(AdventureSortingOrder::Fog);
    auto& fog = root.AddComponent<AdventureFog>();
    fog._sprite = &picture;
    return fog;
}

// Gives the middle of the gate's cell along the map's local y: with cells 1 high, gate y = 4 gives
// 4.5.
float AdventureFog::GateZ(tobrins::common::Int2 gate) {
    const platform::engine::Vector3 size = tobrins::common::Constants::Cell::Size;
    return static_cast<float>(gate.y) * size.y + size.y * HalfOfCell;
}

// Keeps the present x, so placing the fog by gate does not undo its centring over the map.
platform::engine::Vector3 AdventureFog::CalculatePosition(tobrins::common::Int2 gate) const {
    return {GetTransform().localPosition.x, GateZ(gate) - BelowGate, 0.0f};
}

// Adding BelowGate makes up for the lowered start, so the top lands on the middle of toGate's
// cell. With cells 1 high, gates y = 4 and y = 10 give a lower edge at 3.0, a height of 7.5 and a
// top at 10.5.
float AdventureFog::CalculateHeight(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate) {
    return GateZ(toGate) - GateZ(fromGate) + BelowGate;
}

void AdventureFog::SetState(bool active) {
    Owner().SetActive(active);
}

void AdventureFog::SetSizeAndPosition(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate) {
    SetPosition(CalculatePosition(fromGate));
    SetSize(CalculateHeight(fromGate, toGate));
}

void AdventureFog::MoveFog(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate) {
    // Two live slides would both write localPosition, so the earlier one has to stop first.
    moveTween_.Kill();
    moveTween_ =
        platform::engine::tween::Tweens::Move(platform::engine::tween::LocalPositionOf(GetTransform()),
                                              CalculatePosition(fromGate), _animationDuration)
            .SetEase(platform::engine::tween::Ease::InOutQuad)
            .SetLink(Owner().OnDestroyAsObservable())
            .OnComplete([this, fromGate, toGate] { SetSizeAndPosition(fromGate, toGate); });
}

void AdventureFog::ClearFog() {
    platform::world::SpriteRenderer* renderer = Sprite();
    if (renderer == nullptr) {
        Owner().SetActive(false);
        return;
    }
    clearTween_.Kill();
    // Kept whole rather than assumed opaque, because a fog may be drawn at partial opacity and
    // must come back with the same one.
    const platform::ui::Color colour = renderer->Color();
    clearTween_ = platform::engine::tween::Tweens::Fade({[renderer] { return renderer->Color().a; },
                                                         [renderer](const float& alpha) {
                                                             platform::ui::Color faded = renderer->Color();
                                                             faded.a = alpha;
                                                             renderer->SetColor(faded);
                                                         }},
                                                        0.0f, _animationDuration)
                      .SetLink(Owner().OnDestroyAsObservable())
                      .OnComplete([this, renderer, colour] {
                          // Hiding comes before the colour is restored, so the fog does not flash
                          // back at the end of the fade.
                          Owner().SetActive(false);
                          renderer->SetColor(colour);
                      });
}

void AdventureFog::SetSize(float height) {
    if (_sprite == nullptr) {
        return;
    }
    const float pictureHeight = PictureSize().y;
    platform::engine::Transform& transform = _sprite->GetTransform();
    // PictureSize leaves the scale out, so repeated calls do not compound. A picture 2 units high
    // stretched to 7.5 gets scale 3.75.
    transform.localScale.y = pictureHeight > 0.0f ? height / pictureHeight : height;
    // The picture is centred on its object: half the height up from the fog's lower edge.
    transform.localPosition.y = height / 2.0f;
}

platform::engine::Vector3 AdventureFog::PictureSize() const {
    const platform::world::SpriteRenderer* renderer = Sprite();
    // HasSprite is tested before the sprite is read, and a pixelsPerUnit of zero would divide by
    // zero below.
    if (renderer == nullptr || !renderer->HasSprite() || renderer->Sprite().pixelsPerUnit <= 0.0f) {
        return {1.0f, 1.0f, 0.0f};
    }
    const platform::assets::Sprite& sprite = renderer->Sprite();
    const float ppu = sprite.pixelsPerUnit;
    return {sprite.width > 0.0f ? sprite.width / ppu : 1.0f,
            sprite.height > 0.0f ? sprite.height / ppu : 1.0f, 0.0f};
}

void AdventureFog::SetPosition(const platform::engine::Vector3& position) {
    GetTransform().localPosition = position;
}

float AdventureFog::Height() const {
    // Without a sprite the unit square makes the scale equal to the height last set, so the result
    // still holds.
    return _sprite != nullptr ? PictureSize().y * _sprite->GetTransform().localScale.y : 0.0f;
}

float AdventureFog::Width() const {
    return _sprite != nullptr ? PictureSize().x * _sprite->GetTransform().localScale.x : 0.0f;
}

platform::world::SpriteRenderer* AdventureFog::Sprite() const {
    return _sprite != nullptr ? _sprite->GetComponent<platform::world::SpriteRenderer>() : nullptr;
}

bool AdventureFog::IsMoving() const {
    return moveTween_.IsActive();
}

bool AdventureFog::IsClearing() const {
    return clearTween_.IsActive();
}

void AdventureFog::OnDestroy() {
    moveTween_.Kill();
    clearTween_.Kill();
}

}  // namespace tobrins::ui::adventure
