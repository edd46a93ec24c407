/*
 * Sorts entities into one typed list per field class through a table keyed by exact runtime type,
 * whose rows hold the add and remove functions for that class. Add and Remove look up the row,
 * then keep the class list, all_ and members_ in step; members_ answers whether an entity is
 * present without a search.
 */
#include "field/EntityContainerCache.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/engine/Behaviour.h"

namespace tobrins::field {

namespace {

// Compares as Entity pointers, by identity. Erasing in place keeps the order of the rest, which
// the lists promise.
template <typename T>
void EraseOne(std::vector<std::shared_ptr<T>>& list, const Entity& entity) {
    const auto found = std::find_if(list.begin(), list.end(), [&entity](const std::shared_ptr<T>& item) {
        return static_cast<const Entity*>(item.get()) == &entity;
    });
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

// Adds one row per listed class. The static cast is valid because a row is reached only by an
// entity of exactly that class.
template <typename... Classes>
void EntityContainerCache::Register(std::unordered_map<std::type_index, ClassOperations>& table,
                                    EntityClassList<Classes...>) {
    (table.emplace(std::type_index(typeid(Classes)),
                   ClassOperations{
                       [](EntityContainerCache& cache, const std::shared_ptr<Entity>& entity) {
                           cache.ListOf<Classes>().push_back(std::static_pointer_cast<Classes>(entity));
                       },
                       [](EntityContainerCache& cache, const Entity& entity) {
                           EraseOne(cache.ListOf<Classes>(), entity);
                       },
                   }),
     ...);
}

const EntityContainerCache::ClassOperations* EntityContainerCache::OperationsFor(const Entity& entity) {
    static const std::unordered_map<std::type_index, ClassOperations> table = [] {
        std::unordered_map<std::type_index, ClassOperations> operations;
        Register(operations, FieldEntityClasses{});
        return operations;
    }();
    // typeid of a reference gives the runtime class, so a class merely derived from a listed one
    // finds no row.
    const auto found = table.find(std::type_index(typeid(entity)));
    return found == table.end() ? nullptr : &found->second;
}

bool EntityContainerCache::IsFieldClass(const Entity& entity) {
    return OperationsFor(entity) != nullptr;
}

void EntityContainerCache::Add(const std::shared_ptr<Entity>& entity) {
    if (!entity) {
        throw std::out_of_range("The field keeps no list for entities of class null");
    }
    const Entity& added = *entity;
    const ClassOperations* operations = OperationsFor(added);
    if (operations == nullptr) {
        throw std::out_of_range("The field keeps no list for entities of class " +
                                platform::engine::TypeNameOf(typeid(added)));
    }
    operations->add(*this, entity);
    all_.push_back(entity);
    members_.insert(entity.get());
}

bool EntityContainerCache::Remove(const Entity& entity) {
    // Goes first, so an absent entity ends the call before the linear searches.
    if (members_.erase(&entity) == 0) {
        return false;
    }
    if (const ClassOperations* operations = OperationsFor(entity)) {
        operations->remove(*this, entity);
    }
    EraseOne(all_, entity);
    return true;
}

}  // namespace tobrins::field
