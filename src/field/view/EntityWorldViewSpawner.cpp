/*
 * Turns the field's entity arrivals and departures into views that are made, registered and
 * destroyed. Initialize subscribes to both streams; an arrival goes through CreateView into the
 * views_ map and out as a pair, and a departure takes the view out of the map first. The
 * destruction then follows at once or, for a view with a farewell effect, when that effect ends.
 * Get reads the same map, so a view playing its farewell can no longer be found through it.
 */
#include "field/view/EntityWorldViewSpawner.h"

#include "field/Entity.h"
#include "field/Field.h"
#include "field/IMergeableEntity.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewProviderExtensions.h"
#include "field/view/IBeforeDestroyParticleEffectEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"

namespace tobrins::field::view {

namespace {
// Room for the entities of a large level without rehashing.
constexpr std::size_t RegistryCapacity = 512;
}  // namespace

EntityWorldViewSpawner::EntityWorldViewSpawner(TemplatesSource templates,
                                               std::function<WorldViewContext()> context, Field& field,
                                               SurpriseFlag isSurpriseActive)
    : templates_(std::move(templates)),
      context_(std::move(context)),
      field_(field),
      isSurpriseActive_(std::move(isSurpriseActive)) {
    views_.reserve(RegistryCapacity);
}

// A second call without Dispose in between would subscribe twice, and one arrival would then make
// two views.
void EntityWorldViewSpawner::Initialize() {
    disposables_.Add(field_.EntityAddStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { EntityAdded(entity); }));
    disposables_.Add(field_.EntityRemoveStream().Subscribe(
        [this](const Field::Removal& removal) { EntityRemoved(removal.first); }));
}

// Ends only the two field subscriptions; views already registered stay in the map and are not
// destroyed here.
void EntityWorldViewSpawner::Dispose() {
    disposables_.Clear();
}

bool EntityWorldViewSpawner::IsGone(const ISceneObjectProvider& view) {
    return view.SceneObject().IsDestroyed();
}

void EntityWorldViewSpawner::EntityAdded(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const std::shared_ptr<const EntityWorldViewProvider> templates = templates_ ? templates_() : nullptr;
    if (templates == nullptr) {
        platform::log::Logger::Error("Field> No world view templates are loaded; entity {} gets no view",
                                     entity->Id());
        return;
    }
    const bool isSurpriseActive = isSurpriseActive_ && isSurpriseActive_();
    const std::shared_ptr<EntityWorldView> view = EntityWorldViewProviderExtensions::CreateView(
        *templates, *entity, isSurpriseActive, true, context_ ? context_() : WorldViewContext{});
    if (view == nullptr) {
        return;
    }
    std::shared_ptr<ISceneObjectProvider> registered = view;
    // Registering comes before the announcement, so a subscriber of viewAdd_ can already reach the
    // view through Get.
    views_.insert_or_assign(entity.get(), registered);
    viewAdd_.OnNext(ViewPair{entity, registered});
}

void EntityWorldViewSpawner::EntityRemoved(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    // Listeners run while the entry is still in the map, so Get still finds the view for them.
    beforeViewRemove_.OnNext(entity);
    std::shared_ptr<ISceneObjectProvider> view = Get<ISceneObjectProvider>(*entity);
    // The key is a bare address, so the entry must not outlive the entity: a later one at the same
    // address would find this view.
    views_.erase(entity.get());
    const auto* merged = dynamic_cast<const IMergeableEntity*>(entity.get());
    const auto farewell = std::dynamic_pointer_cast<IBeforeDestroyParticleEffectEntity>(view);
    // An entity deleted after a merge skips the farewell and loses its view at once; one that is
    // not mergeable has a null merged and may play it.
    if (farewell != nullptr && (merged == nullptr || !merged->IsDeletedAfterMerge())) {
        // The view goes once its effect is over; the subscription goes with the view's object.
        farewell->ParticleEffectEndedStream()
            .Subscribe([this, alive = std::weak_ptr<const bool>(alive_), entity,
                        weakView = std::weak_ptr<ISceneObjectProvider>(view)](platform::reactive::Unit) {
                // The view's own object holds this subscription, so a strong pointer here would
                // let the view keep itself alive. The alive_ token expires with the spawner and is
                // tested before any member is used.
                if (const auto ended = weakView.lock(); ended != nullptr && !alive.expired()) {
                    DestroyEntityView(entity, ended);
                }
            })
            .AddTo(view->SceneObject().Disposables());
        // Started only after subscribing, so that an effect ending immediately is still noticed.
        farewell->PlayParticleEffect();
        return;
    }
    DestroyEntityView(entity, view);
}

void EntityWorldViewSpawner::DestroyEntityView(const std::shared_ptr<Entity>& entity,
                                               const std::shared_ptr<ISceneObjectProvider>& view) {
    // An entity that never had a view, or whose view is already destroyed, ends here without a
    // viewRemove_ notice.
    if (view == nullptr || IsGone(*view)) {
        return;
    }
    platform::engine::Destroy(view->SceneObject());
    viewRemove_.OnNext(entity);
}

}  // namespace tobrins::field::view
