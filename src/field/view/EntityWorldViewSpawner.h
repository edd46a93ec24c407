#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "field/view/ISceneObjectProvider.h"
#include "field/view/WorldViewContext.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
class Entity;
class Field;
}  // namespace tobrins::field

namespace tobrins::field::view {

class EntityWorldViewProvider;

// Makes the world view of every entity that arrives on the field from the current world
// templates, keeps it while the entity is there and destroys it when the entity leaves. Every
// other part of the game reaches a world view only through Get and TryGet, by role.
class EntityWorldViewSpawner {
public:
    using ViewPair = std::pair<std::shared_ptr<Entity>, std::shared_ptr<ISceneObjectProvider>>;
    using TemplatesSource = std::function<std::shared_ptr<const EntityWorldViewProvider>()>;
    using SurpriseFlag = std::function<bool()>;

    // The templates, the context and the surprise flag are read at each arrival: the templates
    // follow the loaded theme, the flag the level.
    EntityWorldViewSpawner(TemplatesSource templates, std::function<WorldViewContext()> context, Field& field,
                           SurpriseFlag isSurpriseActive);
    EntityWorldViewSpawner(const EntityWorldViewSpawner&) = delete;
    EntityWorldViewSpawner& operator=(const EntityWorldViewSpawner&) = delete;

    void Initialize();
    void Dispose();

    // (entity, view) once the view is made and registered.
    platform::reactive::Observable<ViewPair> ViewAddStream() const { return viewAdd_; }
    // The entity, once its view is destroyed.
    platform::reactive::Observable<std::shared_ptr<Entity>> ViewRemoveStream() const { return viewRemove_; }
    // The entity, as the very first step of its leaving, before its view is looked up.
    platform::reactive::Observable<std::shared_ptr<Entity>> BeforeViewRemoveStream() const {
        return beforeViewRemove_;
    }

    // The entity's view as T; none when it has none, when it is destroyed or lacks the role.
    template <typename T>
    std::shared_ptr<T> Get(const Entity& entity) const {
        const auto found = views_.find(&entity);
        if (found == views_.end() || found->second == nullptr || IsGone(*found->second)) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(found->second);
    }

    template <typename T>
    bool TryGet(const Entity& entity, std::shared_ptr<T>& view) const {
        view = Get<T>(entity);
        return view != nullptr;
    }

    std::size_t Count() const { return views_.size(); }

private:
    static bool IsGone(const ISceneObjectProvider& view);
    void EntityAdded(const std::shared_ptr<Entity>& entity);
    void EntityRemoved(const std::shared_ptr<Entity>& entity);
    void DestroyEntityView(const std::shared_ptr<Entity>& entity,
                           const std::shared_ptr<ISceneObjectProvider>& view);

    TemplatesSource templates_;
    std::function<WorldViewContext()> context_;
    Field& field_;
    SurpriseFlag isSurpriseActive_;
    std::unordered_map<const Entity*, std::shared_ptr<ISceneObjectProvider>> views_;
    platform::reactive::Subject<ViewPair> viewAdd_;
    platform::reactive::Subject<std::shared_ptr<Entity>> viewRemove_;
    platform::reactive::Subject<std::shared_ptr<Entity>> beforeViewRemove_;
    platform::reactive::CompositeDisposable disposables_;
    // A farewell effect can outlive the spawner; its end then destroys nothing.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace tobrins::field::view
