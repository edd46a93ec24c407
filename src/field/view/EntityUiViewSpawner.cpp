/*
 * Keeps at most one UI overlay per field entity, in step with the field's add and remove streams.
 * An added entity goes through CreateView, which picks a template by the entity's class,
 * instantiates it under a root and fills its first labels, then through Add, which stores and
 * announces the pair. A removed entity has its overlay's object destroyed and its entry dropped by
 * Remove. The map is keyed by the entity's address, and each entry shares ownership of that
 * entity, so a key can't dangle while its entry exists.
 */
#include "field/view/EntityUiViewSpawner.h"

#include <string>
#include <typeinfo>

#include "common/BigIntExtensions.h"
#include "common/VisualState.h"
#include "field/Cannon.h"
#include "field/Dynamite.h"
#include "field/Entity.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/Gate.h"
#include "field/ILevelEntity.h"
#include "field/Portal.h"
#include "field/Resource.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityUiView.h"
#include "field/view/ILevelTextUiProvider.h"
#include "field/view/IProgressBarBackgroundPresenter.h"
#include "field/view/IResourceAmountTextUiProvider.h"
#include "field/view/StatePresenterExtensions.h"
#include "field/view/ThreeStateEntityUiView.h"
#include "field/view/WorldUIRoot.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;

// Room for the overlays of a large level without rehashing.
constexpr std::size_t OverlayRegistryCapacity = 256;
// What the remaining-time labels show until the mining fills them.
constexpr const char* ZeroTime = "00:00:00";

// Exact class match: typeid reads the dynamic type, so an entity of a class derived from T doesn't
// pass, as it would with dynamic_cast.
template <typename T>
bool IsOverlayOf(const Entity& entity) {
    return typeid(entity) == typeid(T);
}

// An entity without a level counts as level 0.
std::int32_t OverlayLevelOf(const Entity& entity) {
    const auto* levelled = dynamic_cast<const ILevelEntity*>(&entity);
    return levelled != nullptr ? levelled->Level() : 0;
}

void SetLevel(IEntityUiView& view, const Entity& entity) {
    if (auto* level = dynamic_cast<ILevelTextUiProvider*>(&view)) {
        level->SetLevel(OverlayLevelOf(entity));
    }
}

// The label starts hidden. Only EntityUiView gets the zero text as well; an overlay of neither
// class is left alone.
void SetUpTime(IEntityUiView& view) {
    if (auto* labelled = dynamic_cast<EntityUiView*>(&view)) {
        labelled->SetRemainingTime(ZeroTime);
        labelled->SetRemainingTimeVisible(false);
    } else if (auto* threeState = dynamic_cast<ThreeStateEntityUiView*>(&view)) {
        threeState->SetRemainingTimeVisible(false);
    }
}

// The time is hidden last, so it ends hidden whatever the state update did to the label.
void SetUpThreeState(IEntityUiView& view, const Entity& entity) {
    SetLevel(view, entity);
    if (auto* state = dynamic_cast<IStatePresenter*>(&view)) {
        StatePresenterExtensions::UpdateVisuals(*state, &entity);
    }
    SetUpTime(view);
}

// IEntityUiView is cast across to the Behaviour the same object may also be; an overlay that is no
// Behaviour has no owner here and gives null.
GameObject* OwnerOf(IEntityUiView& view) {
    auto* behaviour = dynamic_cast<platform::engine::Behaviour*>(&view);
    return behaviour != nullptr ? &behaviour->Owner() : nullptr;
}

}  // namespace

// The field, roots and registry are kept as plain pointers, so they must outlive their use here.
// The reserved capacity is no limit; the map grows past it.
EntityUiViewSpawner::EntityUiViewSpawner(Field& field, WorldUIRoot* roots, TemplatesSource templates,
                                         const platform::engine::ViewTemplateRegistry& registry)
    : field_(&field), roots_(roots), templates_(std::move(templates)), registry_(&registry) {
    views_.reserve(OverlayRegistryCapacity);
}

// The handlers capture this, so their subscriptions are kept for Dispose to end. Call it once: a
// second call would subscribe both handlers again.
void EntityUiViewSpawner::Initialize() {
    if (field_ == nullptr) {
        return;
    }
    disposables_.Add(field_->EntityAddStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { OnEntityAdded(entity); }));
    disposables_.Add(field_->EntityRemoveStream().Subscribe(
        [this](const Field::Removal& removal) { OnEntityRemoved(removal.first); }));
}

// Stops following the field only. Overlays already in views_ stay there, unannounced and
// undestroyed.
void EntityUiViewSpawner::Dispose() {
    disposables_.Clear();
}

void EntityUiViewSpawner::Add(const std::shared_ptr<Entity>& entity,
                              const std::shared_ptr<IEntityUiView>& view) {
    if (entity == nullptr || view == nullptr) {
        return;
    }
    Remove(*entity);
    // Handlers get this local pair rather than the map's entry, so one that adds or removes
    // overlays can't invalidate what is being announced.
    ViewPair pair{entity, view};
    views_.insert_or_assign(entity.get(), pair);
    viewAdd_.OnNext(pair);
}

void EntityUiViewSpawner::Remove(const Entity& entity) {
    const auto found = views_.find(&entity);
    if (found == views_.end()) {
        return;
    }
    // Forgotten before the announcement, so a handler that looks it up finds none.
    const ViewPair pair = std::move(found->second);
    // The moved pair keeps the entity and overlay alive until the handlers have run, even if the
    // map held the last reference to them.
    views_.erase(found);
    viewRemove_.OnNext(pair);
}

void EntityUiViewSpawner::OnEntityAdded(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    if (std::shared_ptr<IEntityUiView> view = CreateView(*entity)) {
        Add(entity, view);
    }
}

void EntityUiViewSpawner::OnEntityRemoved(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const auto found = views_.find(entity.get());
    if (found == views_.end()) {
        return;
    }
    // Copied out of the entry, so the overlay stays valid here even if destroying its object
    // changes the map.
    const std::shared_ptr<IEntityUiView> view = found->second.second;
    // An overlay destroyed elsewhere skips this, but its entry is still dropped below.
    if (view != nullptr && !view->IsDestroyed()) {
        if (GameObject* object = OwnerOf(*view)) {
            platform::engine::Destroy(*object);
        }
    }
    Remove(*entity);
}

std::shared_ptr<IEntityUiView> EntityUiViewSpawner::CreateView(const Entity& entity) {
    // Calling an empty std::function throws, hence the test. The local pointer also keeps the
    // template set alive while key points at a string of it.
    const std::shared_ptr<const EntityUIViewProvider> templates = templates_ ? templates_() : nullptr;
    if (templates == nullptr || registry_ == nullptr || roots_ == nullptr) {
        return nullptr;
    }
    const std::string* key = nullptr;
    bool isDynamic = false;
    enum class SetUp { Level, Amount, ThreeState, Filled, None } setUp = SetUp::None;
    // The first match wins, so the order matters. Worker, Dynamite, Shaft, Gate, Portal and Cannon
    // must match exactly, while classes derived from Resource or FilledEntity share their base's
    // overlay. A class derived from Shaft therefore falls through to the later tests.
    if (IsOverlayOf<Worker>(entity)) {
        key = &templates->WorkerEntityUiViewTemplate;
        setUp = SetUp::Level;
    } else if (IsOverlayOf<Dynamite>(entity)) {
        key = &templates->DynamiteEntityUiView;
        setUp = SetUp::Level;
    } else if (dynamic_cast<const Resource*>(&entity) != nullptr) {
        key = &templates->ResourceEntityUiView;
        setUp = SetUp::Amount;
    } else if (const auto* shaft = dynamic_cast<const Shaft*>(&entity);
               shaft != nullptr && IsOverlayOf<Shaft>(entity)) {
        key = &templates->GetShaftUiView(*shaft);
        isDynamic = true;
        setUp = SetUp::ThreeState;
    } else if (IsOverlayOf<Gate>(entity)) {
        key = &templates->GateEntityUiView;
        isDynamic = true;
        setUp = SetUp::ThreeState;
    } else if (IsOverlayOf<Portal>(entity)) {
        key = &templates->PortalEntityUiView;
        isDynamic = true;
        setUp = SetUp::ThreeState;
    } else if (dynamic_cast<const FilledEntity*>(&entity) != nullptr) {
        key = &templates->FilledEntityUiViewTemplate;
        setUp = SetUp::Filled;
    } else if (IsOverlayOf<Cannon>(entity)) {
        key = &templates->CannonEntityUiView;
        isDynamic = true;
    } else {
        return nullptr;
    }
    // For example, a Gate's overlay goes under the dynamic root and a Worker's under the static
    // one.
    GameObject* parent = isDynamic ? roots_->DynamicRoot() : roots_->StaticRoot();
    if (parent == nullptr || key->empty()) {
        platform::log::Logger::Error("Field> No overlay template or root for entity {}", entity.Id());
        return nullptr;
    }
    GameObject* instance = registry_->Instantiate(*key, *parent);
    if (instance == nullptr) {
        return nullptr;
    }
    IEntityUiView* view = instance->GetComponent<IEntityUiView>();
    if (view == nullptr) {
        platform::log::Logger::Error("Field> Overlay template '{}' has no overlay on its root", *key);
        // No entry will refer to this instance, so it is destroyed here; otherwise it would stay
        // under the root with nothing to remove it.
        platform::engine::Destroy(*instance);
        return nullptr;
    }
    switch (setUp) {
        case SetUp::Level:
            SetLevel(*view, entity);
            break;
        case SetUp::Amount:
            if (auto* amount = dynamic_cast<IResourceAmountTextUiProvider*>(view)) {
                // The reference cast can't throw, since Amount is chosen only after the entity
                // proved to be a Resource.
                amount->SetResourceAmount(
                    common::BigIntExtensions::ToReadable(dynamic_cast<const Resource&>(entity).Value()));
            }
            break;
        case SetUp::ThreeState:
            SetUpThreeState(*view, entity);
            break;
        case SetUp::Filled:
            SetLevel(*view, entity);
            SetUpTime(*view);
            break;
        // A Cannon's overlay comes here and stays as its template built it.
        case SetUp::None:
            break;
    }
    // Shares the object's life; the overlay itself belongs to its object.
    return std::shared_ptr<IEntityUiView>(instance->Weak().lock(), view);
}

void EntityUiViewSpawner::SetDynamiteOverState(const Entity& entity, bool isDynamiteOver) {
    const auto found = views_.find(&entity);
    if (found == views_.end() || found->second.second == nullptr || found->second.second->IsDestroyed()) {
        return;
    }
    if (auto* presenter = dynamic_cast<IProgressBarBackgroundPresenter*>(found->second.second.get())) {
        presenter->SetIsDynamiteOver(isDynamiteOver);
    }
    // Only a FilledEntity shown by an EntityUiView changes root. Other overlays may have taken the
    // flag above but stay where they are.
    if (roots_ == nullptr || dynamic_cast<const FilledEntity*>(&entity) == nullptr ||
        dynamic_cast<EntityUiView*>(found->second.second.get()) == nullptr) {
        return;
    }
    GameObject* object = OwnerOf(*found->second.second);
    // CreateView puts these overlays under the static root, so false returns the overlay to where
    // it started.
    GameObject* root = isDynamiteOver ? roots_->DynamicRoot() : roots_->StaticRoot();
    if (object != nullptr && root != nullptr && !object->IsDestroyed()) {
        object->SetParent(root, true);
    }
}

}  // namespace tobrins::field::view
