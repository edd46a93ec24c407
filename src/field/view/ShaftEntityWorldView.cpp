/*
 * Builds a shaft's picture in the world and plays its work on it. MakeTemplate and Awake share the
 * part path constants: the one creates the parts, the other finds them, and a part that was not
 * found leaves a null pointer its methods skip. A state passes through ShowState into shownState_,
 * from which SpriteName derives the picture. The work animation has two channels, flags on the
 * animator and the elements maps, and the maps change together or not at all.
 */
#include "field/view/ShaftEntityWorldView.h"

#include <algorithm>
#include <utility>

#include "field/view/ShaftEntityElementsMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/animation/Animator.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

// An object can be marked destroyed while something still holds it, so a successful lock alone is
// not enough. The pointer outlives the lock taken here: use it at once and do not store it.
ShaftEntityElementsMap* MapOf(const std::weak_ptr<platform::engine::GameObject>& holder) {
    const auto object = holder.lock();
    return object != nullptr && !object->IsDestroyed() ? object->GetComponent<ShaftEntityElementsMap>()
                                                       : nullptr;
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> ShaftEntityWorldView::Clone() const {
    // The animator and the elements maps are not carried over, so they must be set on the clone
    // again. Its burst and potion pointers come from its own Awake.
    auto clone = std::make_unique<ShaftEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    clone->shownState_ = shownState_;
    return clone;
}

platform::engine::ViewTemplate ShaftEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            auto& income = root.CreateChild(IncomePath).AddComponent<platform::world::ParticleSystem>();
            income.SetDuration(IncomeSeconds);
            income.SetLooping(false);
            // Just above the shaft's picture.
            AddPicture(root, PotionPath).GetTransform().localPosition =
                platform::engine::Vector3{0.0f, 0.02f, 0.0f};
            // Added last, so the parts Awake looks up exist whenever it runs.
            root.AddComponent<ShaftEntityWorldView>(data, sprites);
        });
}

void ShaftEntityWorldView::Awake() {
    EntityWorldView::Awake();
    if (platform::engine::GameObject* income = Owner().FindChild(IncomePath)) {
        income_ = income->GetComponent<platform::world::ParticleSystem>();
    }
    if (platform::engine::GameObject* potion = Owner().FindChild(PotionPath)) {
        potion_ = potion->GetComponent<platform::world::SpriteRenderer>();
        potion->SetActive(false);
    }
}

bool ShaftEntityWorldView::HasStateObject(common::VisualState state) const {
    const EntityViewTemplate& data = Data();
    // A pattern answers for every state, so the single sprite names are not looked at.
    if (!data.SpritePattern.empty()) {
        return true;
    }
    switch (state) {
        case common::VisualState::Default:
            return !data.Sprite.empty();
        case common::VisualState::ReadyForActivation:
            return !data.ReadySprite.empty();
        case common::VisualState::Active:
            return !data.ActiveSprite.empty();
    }
    return false;
}

void ShaftEntityWorldView::ShowState(common::VisualState state) {
    // With Sprite and ActiveSprite set, ReadySprite and the pattern empty, going from Active to
    // ReadyForActivation leaves shownState_ at Active, and SpriteName still gives the active
    // picture. It is set before the base call, so a SpriteName call from there sees the new state.
    if (HasStateObject(state)) {
        shownState_ = state;
    }
    EntityWorldView::ShowState(state);
}

std::string ShaftEntityWorldView::SpriteName() const {
    return Data().SpriteFor(shownState_, Variant());
}

void ShaftEntityWorldView::PlayMoveInAnimation() {
    if (animator_ != nullptr) {
        animator_->SetBool(InProgressName, true);
    }
}

void ShaftEntityWorldView::PlayMoveOutAnimation() {
    if (animator_ != nullptr) {
        animator_->SetBool(InProgressName, false);
    }
}

void ShaftEntityWorldView::PlayGearsInAnimation() {
    // Without an animator the elements stay as they are too, although enabling them does not need
    // one.
    if (animator_ == nullptr) {
        return;
    }
    animator_->SetBool(IsActiveName, true);
    EnableAnimationElements();
}

void ShaftEntityWorldView::AddElementsMap(ShaftEntityElementsMap* map) {
    elementMaps_.push_back(map != nullptr ? map->Owner().Weak()
                                          : std::weak_ptr<platform::engine::GameObject>());
}

bool ShaftEntityWorldView::AreAllMapsAvailable() const {
    // all_of is true for an empty list, hence the separate check. With three maps and one
    // destroyed, the answer is false and the other two stay untouched.
    return !elementMaps_.empty() && std::all_of(elementMaps_.begin(), elementMaps_.end(),
                                                [](const auto& holder) { return MapOf(holder) != nullptr; });
}

void ShaftEntityWorldView::EnableAnimationElements(common::ShaftType shaftType) {
    if (!AreAllMapsAvailable()) {
        return;
    }
    for (const auto& holder : elementMaps_) {
        // MapOf is not null here, as the check above covered each holder. Every map gets its type
        // before the first one is enabled.
        MapOf(holder)->SetType(shaftType);
    }
    EnableAnimationElements();
}

void ShaftEntityWorldView::EnableAnimationElements() {
    if (!AreAllMapsAvailable()) {
        return;
    }
    for (const auto& holder : elementMaps_) {
        MapOf(holder)->Enable();
    }
}

void ShaftEntityWorldView::ShowIncomeEffect() {
    if (income_ != nullptr) {
        income_->Play();
    }
}

bool ShaftEntityWorldView::IsShowingIncome() const {
    return income_ != nullptr && income_->IsPlaying();
}

void ShaftEntityWorldView::SetPotionSprite(const std::string& name) {
    // A name given before Awake has found the potion is dropped, not kept for later.
    if (potion_ == nullptr) {
        return;
    }
    ShowPicture(*potion_, name, Sprites().get(), Data().Key);
    potion_->Owner().SetActive(true);
}

}  // namespace tobrins::field::view
