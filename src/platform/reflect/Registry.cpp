#include "platform/reflect/Registry.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tobrins::platform::reflect {

namespace {

struct Store {
    std::mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::vector<std::unique_ptr<EnumInfo>> enums;
    std::unordered_map<TypeId, const TypeInfo*> typesById;
    std::unordered_map<std::string, const TypeInfo*> typesByName;
    std::unordered_map<TypeId, const EnumInfo*> enumsById;
};

// Never destroyed: descriptions may be used by other static objects during shutdown.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

}  // namespace

const TypeInfo* Registry::Find(TypeId id) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto found = store.typesById.find(id);
    return found == store.typesById.end() ? nullptr : found->second;
}

const TypeInfo* Registry::FindByName(std::string_view name) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto found = store.typesByName.find(std::string(name));
    return found == store.typesByName.end() ? nullptr : found->second;
}

const EnumInfo* Registry::FindEnum(TypeId id) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto found = store.enumsById.find(id);
    return found == store.enumsById.end() ? nullptr : found->second;
}

const TypeInfo& Registry::Keep(std::unique_ptr<TypeInfo> info) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const TypeInfo& kept = *info;
    store.typesById.emplace(kept.Id(), &kept);
    store.typesByName.emplace(kept.Name(), &kept);
    store.types.push_back(std::move(info));
    return kept;
}

const EnumInfo& Registry::Keep(std::unique_ptr<EnumInfo> info) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const EnumInfo& kept = *info;
    store.enumsById.emplace(kept.Id(), &kept);
    store.enums.push_back(std::move(info));
    return kept;
}

}  // namespace tobrins::platform::reflect
