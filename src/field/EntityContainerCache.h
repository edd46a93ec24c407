#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "field/EntityClasses.h"

namespace tobrins::field {

namespace detail {

template <typename List>
struct ClassListsOf;

template <typename... Classes>
struct ClassListsOf<EntityClassList<Classes...>> {
    using Type = std::tuple<std::vector<std::shared_ptr<Classes>>...>;
};

}  // namespace detail

// The field's entities by exact class, and all of them in the order they came.
class EntityContainerCache {
public:
    template <typename T>
    static constexpr bool HasListFor = FieldEntityClasses::Contains<T>;

    // Whether the entity's exact class is one of the field's.
    static bool IsFieldClass(const Entity& entity);

    // Appends to the end of its class's list and of the list of all. An entity whose exact class has
    // no list is refused with std::out_of_range and nothing changes.
    void Add(const std::shared_ptr<Entity>& entity);
    // Takes it out of both lists; an entity that is not there changes nothing. False then.
    bool Remove(const Entity& entity);
    bool Contains(const Entity& entity) const { return members_.count(&entity) != 0; }

    const std::vector<std::shared_ptr<Entity>>& All() const { return all_; }

    // For one of the field's classes its list itself, live; for Entity the list of all, live; for any
    // other class or interface a new list of the entities that are one, in the order they came.
    template <typename T>
    decltype(auto) OfType() const {
        if constexpr (HasListFor<T>) {
            return static_cast<const std::vector<std::shared_ptr<T>>&>(
                std::get<std::vector<std::shared_ptr<T>>>(lists_));
        } else if constexpr (std::is_same_v<T, Entity>) {
            return static_cast<const std::vector<std::shared_ptr<Entity>>&>(all_);
        } else {
            std::vector<std::shared_ptr<T>> result;
            for (const std::shared_ptr<Entity>& entity : all_) {
                if (auto typed = std::dynamic_pointer_cast<T>(entity)) {
                    result.push_back(std::move(typed));
                }
            }
            return result;
        }
    }

private:
    template <typename T>
    std::vector<std::shared_ptr<T>>& ListOf() {
        return std::get<std::vector<std::shared_ptr<T>>>(lists_);
    }

    struct ClassOperations {
        void (*add)(EntityContainerCache& cache, const std::shared_ptr<Entity>& entity);
        void (*remove)(EntityContainerCache& cache, const Entity& entity);
    };
    static const ClassOperations* OperationsFor(const Entity& entity);
    template <typename... Classes>
    static void Register(std::unordered_map<std::type_index, ClassOperations>& table,
                         EntityClassList<Classes...>);

    detail::ClassListsOf<FieldEntityClasses>::Type lists_;
    std::vector<std::shared_ptr<Entity>> all_;
    std::unordered_set<const Entity*> members_;
};

}  // namespace tobrins::field
