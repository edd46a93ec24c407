#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "field/view/IEntityUiView.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::field {
class Entity;
class Field;
}  // namespace tobrins::field

namespace tobrins::field::view {

class EntityUIViewProvider;
class WorldUIRoot;

// Makes the UI overlay of every field entity that has one from the current overlay templates,
// keeps it and announces overlays as they come and go. It is subscribed to the field after the
// world view spawner and before the services that drive overlays are, so an overlay exists when
// their handlers for an added entity run.
class EntityUiViewSpawner {
public:
    using ViewPair = std::pair<std::shared_ptr<Entity>, std::shared_ptr<IEntityUiView>>;
    using TemplatesSource = std::function<std::shared_ptr<const EntityUIViewProvider>()>;
    using Registry = std::unordered_map<const Entity*, ViewPair>;

    // Without a field it makes nothing by itself: overlays come only through Add.
    EntityUiViewSpawner() = default;
    // The templates are read at each arrival; the template set names the registry's templates.
    EntityUiViewSpawner(Field& field, WorldUIRoot* roots, TemplatesSource templates,
                        const platform::engine::ViewTemplateRegistry& registry);
    virtual ~EntityUiViewSpawner() = default;
    EntityUiViewSpawner(const EntityUiViewSpawner&) = delete;
    EntityUiViewSpawner& operator=(const EntityUiViewSpawner&) = delete;

    void Initialize();
    void Dispose();

    // Every overlay there is, by entity.
    const Registry& AllViews() const { return views_; }
    // Where the overlays are parented; none for a spawner without a field.
    WorldUIRoot* Roots() const { return roots_; }
    // While a dragged dynamite hovers over the entity its rock overlay is drawn over the others.
    void SetDynamiteOverState(const Entity& entity, bool isDynamiteOver);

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

    void OnEntityAdded(const std::shared_ptr<Entity>& entity);
    void OnEntityRemoved(const std::shared_ptr<Entity>& entity);
    // The overlay of the entity made and set up, under its root; none for an entity without one.
    std::shared_ptr<IEntityUiView> CreateView(const Entity& entity);

    Field* field_ = nullptr;
    WorldUIRoot* roots_ = nullptr;
    TemplatesSource templates_;
    const platform::engine::ViewTemplateRegistry* registry_ = nullptr;
    platform::reactive::CompositeDisposable disposables_;
    Registry views_;
    platform::reactive::Subject<ViewPair> viewAdd_;
    platform::reactive::Subject<ViewPair> viewRemove_;
};

}  // namespace tobrins::field::view
