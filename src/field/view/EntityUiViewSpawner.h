#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "field/view/IEntityUiView.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
class Entity;
}

namespace tobrins::field::view {

// Keeps the UI overlay of every field entity that has one and announces overlays as they come and
// go. It is subscribed to the field before the services that drive overlays are, so an overlay
// exists when their handlers for an added entity run.
//
// Declared here with what the shaft and activation services use: Add and Remove are what the
// spawning from the overlay templates calls (it comes with the field views); until then no overlay
// is ever announced and every lookup finds none.
class EntityUiViewSpawner {
public:
    using ViewPair = std::pair<std::shared_ptr<Entity>, std::shared_ptr<IEntityUiView>>;

    EntityUiViewSpawner() = default;
    virtual ~EntityUiViewSpawner() = default;
    EntityUiViewSpawner(const EntityUiViewSpawner&) = delete;
    EntityUiViewSpawner& operator=(const EntityUiViewSpawner&) = delete;

    // (entity, overlay) once the overlay is there.
    platform::reactive::Observable<ViewPair> ViewAddStream() const { return viewAdd_; }
    // (entity, overlay) when the overlay is taken away, before it is destroyed.
    platform::reactive::Observable<ViewPair> ViewRemoveStream() const { return viewRemove_; }

    // The same, only for entities of class TEntity whose overlay is a TView, typed so: what a
    // feature that drives one kind of overlay subscribes to.
    template <typename TEntity, typename TView>
    platform::reactive::Observable<std::pair<std::shared_ptr<TEntity>, std::shared_ptr<TView>>>
    ViewAddStreamOf() const {
        return Typed<TEntity, TView>(ViewAddStream());
    }
    template <typename TEntity, typename TView>
    platform::reactive::Observable<std::pair<std::shared_ptr<TEntity>, std::shared_ptr<TView>>>
    ViewRemoveStreamOf() const {
        return Typed<TEntity, TView>(ViewRemoveStream());
    }

    // The entity's overlay as T; none when it has none, when it is destroyed or is no T.
    template <typename T>
    std::shared_ptr<T> Get(const Entity& entity) const {
        const auto found = views_.find(&entity);
        if (found == views_.end() || found->second.second == nullptr || found->second.second->IsDestroyed()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(found->second.second);
    }

    template <typename T>
    bool TryGet(const Entity& entity, std::shared_ptr<T>& view) const {
        view = Get<T>(entity);
        return view != nullptr;
    }

    // Takes the overlay for the entity (replacing one it had, which is announced removed first) and
    // announces it. A null entity or overlay is ignored.
    void Add(const std::shared_ptr<Entity>& entity, const std::shared_ptr<IEntityUiView>& view);
    // Announces the entity's overlay removed and forgets it; nothing for an entity without one.
    void Remove(const Entity& entity);

private:
    template <typename TEntity, typename TView>
    static platform::reactive::Observable<std::pair<std::shared_ptr<TEntity>, std::shared_ptr<TView>>> Typed(
        const platform::reactive::Observable<ViewPair>& stream) {
        using Pair = std::pair<std::shared_ptr<TEntity>, std::shared_ptr<TView>>;
        return stream
            .Select([](const ViewPair& pair) {
                return Pair{std::dynamic_pointer_cast<TEntity>(pair.first),
                            std::dynamic_pointer_cast<TView>(pair.second)};
            })
            .Where([](const Pair& pair) { return pair.first != nullptr && pair.second != nullptr; });
    }

    std::unordered_map<const Entity*, ViewPair> views_;
    platform::reactive::Subject<ViewPair> viewAdd_;
    platform::reactive::Subject<ViewPair> viewRemove_;
};

}  // namespace tobrins::field::view
