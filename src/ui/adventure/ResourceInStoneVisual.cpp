/*
 * Builds, clones and drives the view of one reward cell on the adventure map. Build assembles the
 * object tree once, cloning remaps the part pointers, and Initialize then fills the clone with its
 * model, icon and first state. Each state change ends in ApplyState, which turns the single parts
 * on or off through small helpers that tolerate missing parts. Delayed effects run as coroutines
 * on one cancellation source that OnDestroy cancels. Model, dirt and lock are instantiated at run
 * time and held weakly, so they are looked up again at each use.
 */
#include "ui/adventure/ResourceInStoneVisual.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "adventure/AdventureResourceProvider.h"
#include "adventure/VisualContainer.h"
#include "common/Constants.h"
#include "common/ISpriteProvider.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureCell.h"
#include "ui/adventure/AdventureLockElement.h"
#include "ui/adventure/AdventureSortingOrder.h"
#include "ui/adventure/AdventureViewTemplates.h"

namespace tobrins::ui::adventure {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;
using tobrins::adventure::AdventureEntityState;

constexpr float RewardIconScale = 0.55f;

// Makes a child holding a particle effect and a renderer that carries its tint. The returned
// reference is to an object created under the parent, so callers keep a plain pointer to it.
GameObject& AddParticles(GameObject& parent, std::string name, double duration, bool looping,
                         const platform::ui::Color& tint) {
    GameObject& object = parent.CreateChild(std::move(name));
    auto& effect = object.AddComponent<platform::world::ParticleSystem>(duration);
    effect.SetLooping(looping);
    // No picture of its own: the renderer gives the effect its tint and drawing order.
    auto& renderer = object.AddComponent<platform::world::SpriteRenderer>();
    renderer.SetColor(tint);
    renderer.SetSortingOrder(AdventureSortingOrder::Particles);
    return object;
}

// Used for log text only. A value without a registered name falls back to its number, so an
// unnamed value 42 is logged as "42".
std::string EntityTypeName(tobrins::common::EntityType type) {
    if (const std::string* name = platform::reflect::EnumInfoOf<tobrins::common::EntityType>().NameOf(
            static_cast<std::int64_t>(type))) {
        return *name;
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// An enum variable can hold a number that matches no enumerator, for instance after a cast from
// loaded data. The switch has no default on purpose of listing: a state added to the enum must be
// added here as well as in ApplyState, or Initialize and SetState will reject it with an
// exception.
bool IsKnownState(AdventureEntityState state) {
    switch (state) {
        case AdventureEntityState::Locked:
        case AdventureEntityState::PremiumLocked:
        case AdventureEntityState::PremiumUnlocked:
        case AdventureEntityState::Unlocked:
        case AdventureEntityState::Claimed:
        case AdventureEntityState::Excavated:
            return true;
    }
    return false;
}

}  // namespace

// Copies the tunable values and part pointers only. Everything that belongs to a live cell
// (cancellation source, tween, weak references, state, isInitialized_) starts at its default, so a
// clone has to go through Initialize itself. A new field that Build or the template sets must be
// added to this list, or clones silently lose it.
ResourceInStoneVisual::ResourceInStoneVisual(const ResourceInStoneVisual& other)
    : Behaviour(other),
      MoveToTop(other.MoveToTop),
      generalRootMoveDuration(other.generalRootMoveDuration),
      rootCellContainer_(other.rootCellContainer_),
      rewardRootObject_(other.rewardRootObject_),
      generalRoot_(other.generalRoot_),
      rewardIcon_(other.rewardIcon_),
      bubble_(other.bubble_),
      smokeParticles_(other.smokeParticles_),
      rayParticles_(other.rayParticles_),
      dotsParticles_(other.dotsParticles_) {}

ResourceInStoneVisual::~ResourceInStoneVisual() = default;

std::unique_ptr<platform::engine::Behaviour> ResourceInStoneVisual::Clone() const {
    return std::make_unique<ResourceInStoneVisual>(*this);
}

// After the copy constructor the pointers still refer to the parts of the source object. Each one
// is replaced here through the clone map; a part pointer left out would make the clone switch
// parts of its source on and off.
void ResourceInStoneVisual::OnCloned(const platform::engine::CloneMap& map) {
    rootCellContainer_ = map.Map(rootCellContainer_);
    rewardRootObject_ = map.Map(rewardRootObject_);
    generalRoot_ = map.Map(generalRoot_);
    rewardIcon_ = map.Map(rewardIcon_);
    bubble_ = map.Map(bubble_);
    smokeParticles_ = map.Map(smokeParticles_);
    rayParticles_ = map.Map(rayParticles_);
    dotsParticles_ = map.Map(dotsParticles_);
}

ResourceInStoneVisual& ResourceInStoneVisual::Build(GameObject& root,
                                                    const tobrins::common::ISpriteProvider* sprites) {
    // The tap collider starts disabled, and ApplyState enables it only for the states that accept
    // taps.
    root.AddComponent<platform::world::BoxCollider>(Vector3::Zero(), Vector3{1.0f, 1.0f, 1.0f})
        .SetEnabled(false);
    // Everything created under this object rises and sinks with it when RaiseGeneralRoot or
    // FinishClaimingEntityWithDelay moves it.
    GameObject& general = root.CreateChild("GeneralRoot");
    GameObject& cellContainer = general.CreateChild("CellContainer");
    GameObject& icon = general.CreateChild("RewardIcon");
    icon.GetTransform().localScale = {RewardIconScale, RewardIconScale, 1.0f};
    icon.AddComponent<platform::world::SpriteRenderer>().SetSortingOrder(AdventureSortingOrder::Icon);
    GameObject& rewardRoot = general.CreateChild("RewardRoot");
    GameObject& bubble = general.CreateChild("Bubble");
    bubble.GetTransform().localPosition = {0.3f, 0.35f, 0.0f};
    auto& bubbleRenderer = bubble.AddComponent<platform::world::SpriteRenderer>();
    // The picture is optional: with no provider, or no sprite under the key, the bubble keeps its
    // renderer but gets no sprite, and the rest of the view still works.
    if (sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(BubbleSprite)) {
            bubbleRenderer.SetSprite(std::move(*sprite));
        }
    }
    bubbleRenderer.SetSortingOrder(AdventureSortingOrder::Bubble);
    bubble.SetActive(false);
    // The smoke is a one-shot effect parented to the root, so it stays in place while GeneralRoot
    // moves. Rays and dots loop and hang under GeneralRoot, so they travel with the icon.
    GameObject& smoke = AddParticles(root, "Smoke", 0.6, false, {0.85f, 0.8f, 0.72f, 0.9f});
    GameObject& rays = AddParticles(general, "Rays", 1.5, true, {1.0f, 0.9f, 0.45f, 0.8f});
    GameObject& dots = AddParticles(general, "Dots", 2.0, true, {0.85f, 0.6f, 1.0f, 0.9f});
    // The component is added last and receives pointers to parts that already exist. The same
    // pointers are what the copy constructor copies and OnCloned remaps.
    auto& view = root.AddComponent<ResourceInStoneVisual>();
    view.generalRoot_ = &general;
    view.rootCellContainer_ = &cellContainer;
    view.rewardIcon_ = &icon;
    view.rewardRootObject_ = &rewardRoot;
    view.bubble_ = &bubble;
    view.smokeParticles_ = &smoke;
    view.rayParticles_ = &rays;
    view.dotsParticles_ = &dots;
    return view;
}

void ResourceInStoneVisual::Initialize(AdventureVisualResources resources,
                                       tobrins::common::AdventureVisualTypes visualType,
                                       tobrins::common::EntityType entityType, std::int32_t zoneIndex,
                                       tobrins::common::Int2 gridPosition, std::string localId,
                                       AdventureEntityState state, bool isPremium) {
    // The source is created once and kept if Initialize runs again. The coroutines treat a null
    // source as "not initialized or already destroyed".
    if (cancellation_ == nullptr) {
        cancellation_ = std::make_unique<platform::task::CancellationTokenSource>();
    }
    // These fields have to be set before the calls below, because FindVisualContainer reads
    // resources_ and visualType_, and SetPremiumParticles reads isPremium_.
    resources_ = std::move(resources);
    visualType_ = visualType;
    entityType_ = entityType;
    zoneIndex_ = zoneIndex;
    gridPosition_ = gridPosition;
    localId_ = std::move(localId);
    isPremium_ = isPremium;

    const Vector3 size = tobrins::common::Constants::Cell::Size;
    // Half a cell is added so that the view sits in the middle of its cell rather than on its
    // corner. With a cell size of 1, grid position (3, 2) gives local (3.5, 2.5, 0).
    initialPosition_ = {static_cast<float>(gridPosition.x) * size.x + size.x / 2.0f,
                        static_cast<float>(gridPosition.y) * size.y + size.y / 2.0f, 0.0f};
    GetTransform().localPosition = initialPosition_;

    // Both glow effects are switched off by hand because SetPremiumParticles returns early for a
    // cell that is not premium. Without this step an ordinary cell would keep them in whatever
    // condition the template had.
    if (rayParticles_ != nullptr) {
        rayParticles_->SetActive(false);
    }
    if (dotsParticles_ != nullptr) {
        dotsParticles_->SetActive(false);
    }

    // A missing container has already been logged by FindVisualContainer. The cell then simply has
    // no stone model, and the helpers that ask for Cell() do nothing.
    if (const tobrins::adventure::VisualContainer* container = FindVisualContainer();
        container != nullptr && rootCellContainer_ != nullptr) {
        // One of the region's models is picked at random, so two cells of the same region can look
        // different. A null key means there was none to pick.
        const std::string* key = container->GetRandomCell(platform::device::RandomSource::Current());
        if (key == nullptr || resources_.Templates == nullptr) {
            platform::log::Logger::Error("Adventure> The region {} has no stone model",
                                         AdventureViewTemplates::VisualTypeName(visualType));
        } else if (AdventureCell* cell =
                       resources_.Templates->InstantiateAs<AdventureCell>(*key, *rootCellContainer_)) {
            // Only a weak reference is kept, so this view does not prolong the life of the model.
            cell_ = cell->Owner().Weak();
        }
    }

    platform::world::SpriteRenderer* icon = RewardIcon();
    const std::string* spriteName = nullptr;
    if (resources_.Provider != nullptr) {
        // The sprite is found in two steps: entity type to sprite name, then name to sprite. A
        // failure in either step, a missing provider or a missing icon renderer all end in the
        // same error below, and initialization goes on without the picture.
        const auto found = resources_.Provider->CommonSpriteContainer.find(entityType);
        if (found != resources_.Provider->CommonSpriteContainer.end()) {
            spriteName = &found->second;
        }
    }
    std::optional<platform::assets::Sprite> sprite;
    if (spriteName != nullptr && resources_.Sprites != nullptr) {
        sprite = resources_.Sprites->GetSpriteByKey(*spriteName);
    }
    if (sprite.has_value() && icon != nullptr) {
        icon->SetSprite(std::move(*sprite));
    } else {
        platform::log::Logger::Error(
            "Adventure> Cannot find sprite for entity of type {}. Check settings in the {}.",
            EntityTypeName(entityType), tobrins::adventure::AdventureResourceProvider::AssetTypeName);
    }

    // The check comes after the model and icon are made but before state_ changes. A rejected
    // value therefore leaves state_ and isInitialized_ as they were.
    if (!IsKnownState(state)) {
        throw std::invalid_argument("state");
    }
    state_ = state;
    // The state is applied while isInitialized_ is still false on a first run. RaiseGeneralRoot
    // relies on that to put the root at its raised height at once instead of playing a tween, so
    // these two lines must not be swapped.
    ApplyState(false);
    isInitialized_ = true;
}

void ResourceInStoneVisual::SetState(AdventureEntityState state, bool withAnimation) {
    // The default of state_ is Locked, so the comparison counts only once a state has really been
    // shown.
    if (isInitialized_ && state == state_) {
        return;
    }
    if (!IsKnownState(state)) {
        throw std::invalid_argument("state");
    }
    state_ = state;
    ApplyState(withAnimation);
}

// Brings the parts in line with state_. Calls are absolute (shown or hidden), except
// RaiseGeneralRoot, which moves relative to the present position. A part that a case does not
// mention keeps what the previous state gave it; PremiumUnlocked, for example, touches neither the
// dirt nor the reward icon. withAnimation matters only for PremiumLocked and Excavated.
void ResourceInStoneVisual::ApplyState(bool withAnimation) {
    AdventureCell* cell = Cell();
    switch (state_) {
        case AdventureEntityState::Locked:
            ShowDirt();
            SetBubbleShown(false);
            SetTapTarget(false);
            SetOutlineActive(false);
            SetLockShown(false);
            SetPremiumParticles(true);
            SetRewardIconShown(true);
            break;
        case AdventureEntityState::Unlocked:
            ShowDirt();
            SetBubbleShown(true);
            SetTapTarget(true);
            SetOutlineActive(true);
            SetLockShown(false);
            SetPremiumParticles(true);
            SetRewardIconShown(true);
            RaiseGeneralRoot();
            break;
        case AdventureEntityState::PremiumLocked:
            HideDirt();
            SetBubbleShown(false);
            SetTapTarget(true);
            SetOutlineActive(false);
            // The lock is made on first need, so cells that never pass through a premium state do
            // not carry one. It must exist before SetLockShown, which does nothing without it.
            CreateLockIfMissing();
            SetLockShown(true);
            SetPremiumParticles(true);
            if (withAnimation) {
                PlaySmoke();
            }
            break;
        case AdventureEntityState::PremiumUnlocked:
            SetBubbleShown(false);
            SetTapTarget(true);
            // The premium outline is a separate call on the cell, used here in place of
            // SetOutlineActive.
            if (cell != nullptr) {
                cell->SetPremiumOutline();
            }
            CreateLockIfMissing();
            // The lock is created yet hidden; AnimatePremiumLock is what shows it again and plays
            // its opening.
            SetLockShown(false);
            SetPremiumParticles(true);
            RaiseGeneralRoot();
            break;
        case AdventureEntityState::Excavated:
            HideDirt();
            SetBubbleShown(false);
            SetTapTarget(false);
            SetOutlineActive(false);
            SetLockShown(false);
            if (withAnimation) {
                PlaySmoke();
                // The icon and glow stay visible under the smoke for ExcavatedIconDelaySec and are
                // then hidden by the coroutine. The token is taken from cancellation_ without a
                // check, so Initialize must have run before an animated change to Excavated. The
                // stone is not opened in this branch; the cell's unlock animation is triggered by
                // FinishClaimingEntityWithDelay.
                HideRewardAfterExcavation(cancellation_->Token()).Forget();
            } else {
                SetStoneOpen();
                SetRewardIconShown(false);
                SetPremiumParticles(false);
            }
            break;
        case AdventureEntityState::Claimed:
            HideDirt();
            SetBubbleShown(false);
            SetTapTarget(false);
            SetOutlineActive(false);
            SetLockShown(false);
            SetPremiumParticles(false);
            SetRewardIconShown(false);
            SetStoneOpen();
            break;
    }
}

// The token is passed by value, so the wait does not depend on cancellation_, which OnDestroy
// resets. On cancellation the coroutine leaves without touching any member.
platform::task::Task<> ResourceInStoneVisual::HideRewardAfterExcavation(
    platform::task::CancellationToken token) {
    try {
        co_await platform::task::Delay(ExcavatedIconDelaySec, token);
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    SetRewardIconShown(false);
    SetPremiumParticles(false);
}

// A null source, before Initialize or after OnDestroy, ends the task at once. The token is fetched
// before the wait, and a canceled wait ends the task quietly instead of passing the exception on
// to the caller.
platform::task::Task<> ResourceInStoneVisual::FinishClaimingEntityWithDelay() {
    if (cancellation_ == nullptr) {
        co_return;
    }
    try {
        co_await platform::task::Delay(FinishClaimDelaySec, cancellation_->Token());
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    if (isInitialized_ && generalRoot_ != nullptr) {
        // A raise may still be running. It is killed first, since two tweens writing the same
        // local position would fight each other.
        moveTween_.Kill();
        moveTween_ = platform::engine::tween::Tweens::Move(
                         platform::engine::tween::LocalPositionOf(generalRoot_->GetTransform()),
                         platform::engine::Vector3::Zero(), generalRootMoveDuration)
                         .SetLink(Owner().OnDestroyAsObservable());
    }
    if (AdventureCell* cell = Cell()) {
        cell->TriggerUnlockAnimation();
    }
}

// Applies to premium cells that are Locked, Unlocked or PremiumUnlocked when the call is made; in
// the remaining states it does nothing. The lock is visible for LockDelaySec, 1.2 seconds, before
// it starts to open.
platform::task::Task<> ResourceInStoneVisual::AnimatePremiumLock() {
    if (!isPremium_ || cancellation_ == nullptr) {
        co_return;
    }
    if (state_ != AdventureEntityState::Locked && state_ != AdventureEntityState::PremiumUnlocked &&
        state_ != AdventureEntityState::Unlocked) {
        co_return;
    }
    CreateLockIfMissing();
    SetLockShown(true);
    try {
        co_await platform::task::Delay(LockDelaySec, cancellation_->Token());
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    // The lock is looked up again because it may have been destroyed during the wait. A pointer
    // taken before co_await could be dangling here.
    if (AdventureLockElement* lock = Lock()) {
        lock->PlayUnlockedAnimation();
    }
}

void ResourceInStoneVisual::SetOutlineActive(bool active) {
    if (AdventureCell* cell = Cell()) {
        cell->SetOutlineReadyToUseActive(active);
    }
}

// Returns null and logs an error when there is no provider or it does not know the visual type.
// Nothing is cached, so each call repeats the lookup and, on failure, the log entry.
const tobrins::adventure::VisualContainer* ResourceInStoneVisual::FindVisualContainer() const {
    const tobrins::adventure::VisualContainer* container = nullptr;
    if (resources_.Provider == nullptr ||
        !resources_.Provider->TryGetVisualContainer(visualType_, container)) {
        platform::log::Logger::Error("Visual not found: {}",
                                     AdventureViewTemplates::VisualTypeName(visualType_));
        return nullptr;
    }
    return container;
}

void ResourceInStoneVisual::ShowDirt() {
    const tobrins::adventure::VisualContainer* container = FindVisualContainer();
    // Dirt is instantiated once and afterwards only switched on and off, so repeated calls do not
    // pile up copies.
    if (GameObject* dirt = Dirt()) {
        dirt->SetActive(true);
        return;
    }
    if (container == nullptr || rewardRootObject_ == nullptr) {
        return;
    }
    if (resources_.Templates == nullptr) {
        platform::log::Logger::Error("Adventure> No view templates for the dirt of {}",
                                     AdventureViewTemplates::VisualTypeName(visualType_));
        return;
    }
    if (GameObject* dirt = resources_.Templates->Instantiate(container->Dirt, *rewardRootObject_)) {
        dirt_ = dirt->Weak();
    }
}

void ResourceInStoneVisual::HideDirt() {
    if (GameObject* dirt = Dirt()) {
        dirt->SetActive(false);
    }
}

// Does nothing if a living lock exists, so it can be called from several states. Parenting the
// lock to the reward root, which sits under GeneralRoot, makes it rise with the rest.
void ResourceInStoneVisual::CreateLockIfMissing() {
    if (Lock() != nullptr || rewardRootObject_ == nullptr) {
        return;
    }
    if (resources_.Provider == nullptr || resources_.Templates == nullptr) {
        platform::log::Logger::Error("Adventure> No lock template for the cell {}", localId_);
        return;
    }
    if (AdventureLockElement* lock = resources_.Templates->InstantiateAs<AdventureLockElement>(
            resources_.Provider->AdventureLockElement, *rewardRootObject_)) {
        lock->GetTransform().localPosition = LockLocalPosition;
        lock_ = lock->Owner().Weak();
    }
}

void ResourceInStoneVisual::SetLockShown(bool shown) {
    if (AdventureLockElement* lock = Lock()) {
        lock->Owner().SetActive(shown);
    }
}

// Has no effect on ordinary cells, which is why Initialize turns the effects off itself. Hiding
// only deactivates the objects, while showing activates them first and then calls Play.
void ResourceInStoneVisual::SetPremiumParticles(bool shown) {
    if (!isPremium_) {
        return;
    }
    for (GameObject* particles : {rayParticles_, dotsParticles_}) {
        if (particles == nullptr) {
            continue;
        }
        particles->SetActive(shown);
        if (shown) {
            if (auto* effect = particles->GetComponent<platform::world::ParticleSystem>()) {
                effect->Play();
            }
        }
    }
}

void ResourceInStoneVisual::SetBubbleShown(bool shown) {
    if (bubble_ != nullptr) {
        bubble_->SetActive(shown);
    }
}

void ResourceInStoneVisual::SetRewardIconShown(bool shown) {
    if (rewardIcon_ != nullptr) {
        rewardIcon_->SetActive(shown);
    }
}

void ResourceInStoneVisual::SetTapTarget(bool enabled) {
    if (platform::world::BoxCollider* collider = Collider()) {
        collider->SetEnabled(enabled);
    }
}

void ResourceInStoneVisual::SetStoneOpen() {
    if (AdventureCell* cell = Cell()) {
        cell->SetClaimed(true);
    }
}

// The end point is the current local position plus MoveToTop, not a fixed height. From the origin
// with the default MoveToTop the root ends at y = 0.12.
void ResourceInStoneVisual::RaiseGeneralRoot() {
    if (generalRoot_ == nullptr) {
        return;
    }
    platform::engine::Transform& transform = generalRoot_->GetTransform();
    if (!isInitialized_) {
        transform.localPosition = transform.localPosition + MoveToTop;
        return;
    }
    moveTween_.Kill();
    moveTween_ =
        platform::engine::tween::Tweens::Move(platform::engine::tween::LocalPositionOf(transform),
                                              transform.localPosition + MoveToTop, generalRootMoveDuration)
            .SetLink(Owner().OnDestroyAsObservable());
}

void ResourceInStoneVisual::PlaySmoke() {
    if (smokeParticles_ == nullptr) {
        return;
    }
    if (auto* effect = smokeParticles_->GetComponent<platform::world::ParticleSystem>()) {
        effect->Play();
    }
}

platform::world::SpriteRenderer* ResourceInStoneVisual::RewardIcon() const {
    return rewardIcon_ != nullptr ? rewardIcon_->GetComponent<platform::world::SpriteRenderer>() : nullptr;
}

platform::world::BoxCollider* ResourceInStoneVisual::Collider() const {
    return Owner().GetComponent<platform::world::BoxCollider>();
}

platform::world::ParticleSystem* ResourceInStoneVisual::SmokeParticles() const {
    return smokeParticles_ != nullptr ? smokeParticles_->GetComponent<platform::world::ParticleSystem>()
                                      : nullptr;
}

platform::world::ParticleSystem* ResourceInStoneVisual::RayParticles() const {
    return rayParticles_ != nullptr ? rayParticles_->GetComponent<platform::world::ParticleSystem>()
                                    : nullptr;
}

platform::world::ParticleSystem* ResourceInStoneVisual::DotsParticles() const {
    return dotsParticles_ != nullptr ? dotsParticles_->GetComponent<platform::world::ParticleSystem>()
                                     : nullptr;
}

// Two checks are needed: the weak reference may have expired, or the object may still be held
// somewhere although it has been destroyed. The raw pointer returned does not keep the object
// alive, so fetch it anew after every wait instead of storing it. Lock() and Dirt() follow the
// same rule.
AdventureCell* ResourceInStoneVisual::Cell() const {
    const auto cell = cell_.lock();
    return cell != nullptr && !cell->IsDestroyed() ? cell->GetComponent<AdventureCell>() : nullptr;
}

AdventureLockElement* ResourceInStoneVisual::Lock() const {
    const auto lock = lock_.lock();
    return lock != nullptr && !lock->IsDestroyed() ? lock->GetComponent<AdventureLockElement>() : nullptr;
}

GameObject* ResourceInStoneVisual::Dirt() const {
    const auto dirt = dirt_.lock();
    return dirt != nullptr && !dirt->IsDestroyed() ? dirt.get() : nullptr;
}

// Canceling makes pending delays end, and resetting the source makes later calls to the delayed
// methods return immediately. The tween is killed too, so it stops writing to the transform.
void ResourceInStoneVisual::OnDestroy() {
    if (cancellation_ != nullptr) {
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
    moveTween_.Kill();
}

}  // namespace tobrins::ui::adventure
