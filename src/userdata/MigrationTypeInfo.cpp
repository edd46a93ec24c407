/*
 * Keeps the process-wide registry of type descriptions and answers questions about a single one.
 * Keep takes ownership of each new description and indexes it by assembly-qualified name, which is
 * the text Find looks up; both work under one mutex. A type is therefore invisible to Find until
 * something has called Of for it. Identity is judged by type id, while names serve only for
 * lookup.
 */
#include "userdata/MigrationTypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include "platform/log/Logger.h"
#include "userdata/MigrationException.h"

namespace tobrins::userdata {

namespace {

struct KnownTypes {
    std::mutex mutex;
    // Owns the descriptions. Nothing is ever removed, so the raw pointers in the map and the
    // references Of hands out stay valid.
    std::vector<std::unique_ptr<MigrationTypeInfo>> infos;
    std::map<std::string, const MigrationTypeInfo*, std::less<>> byQualifiedName;
};

// Created on first use, so descriptions can be registered while other units' statics are still
// being initialised.
KnownTypes& Known() {
    static KnownTypes known;
    return known;
}

}  // namespace

MigrationTypeInfo::MigrationTypeInfo(Declaration declaration)
    : type_(std::move(declaration.type)),
      id_(declaration.id),
      isMigratable_(declaration.isMigratable),
      methods_(std::move(declaration.methods)),
      customMigrator_(declaration.customMigrator),
      bases_(std::move(declaration.bases)),
      firstGenericArgument_(declaration.firstGenericArgument),
      readAndWriteBack_(std::move(declaration.readAndWriteBack)) {}

const MigrationTypeInfo* MigrationTypeInfo::Find(std::string_view assemblyQualifiedName) {
    KnownTypes& known = Known();
    std::lock_guard lock(known.mutex);
    auto found = known.byQualifiedName.find(assemblyQualifiedName);
    return found == known.byQualifiedName.end() ? nullptr : found->second;
}

const MigrationTypeInfo& MigrationTypeInfo::Keep(std::unique_ptr<MigrationTypeInfo> info) {
    KnownTypes& known = Known();
    // The description is complete before Keep is entered, so nested Of calls for bases and
    // parameters have already taken and released this non-recursive mutex.
    std::lock_guard lock(known.mutex);
    const MigrationTypeInfo& kept = *info;
    // The first description under a name stays in the map. A later one is still owned and
    // reachable through Of, but Find does not return it.
    auto [place, added] = known.byQualifiedName.try_emplace(kept.Type().AssemblyQualifiedName(), &kept);
    if (!added && place->second->Id() != kept.Id()) {
        // Two C++ types under one name: steps naming it resolve to the first one.
        platform::log::Logger::Warning("JsonMigration> two types are named {}", place->first);
    }
    known.infos.push_back(std::move(info));
    return kept;
}

std::string MigrationTypeInfo::DefaultFullName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    if (const std::string::size_type arguments = name.find('<'); arguments != std::string::npos) {
        // Cuts from the first '<' to the end, so "a::List<b::Item>" becomes "a.List" and all
        // instances of a template share one default name.
        name.erase(arguments);
    }
    std::string dotted;
    dotted.reserve(name.size());
    for (std::string::size_type i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

// Walks the declared bases depth first. A C++ base that was not declared with Base() is not found.
bool MigrationTypeInfo::IsAssignableTo(const MigrationTypeInfo& target) const {
    if (id_ == target.id_) {
        return true;
    }
    for (const MigrationTypeInfo* base : bases_) {
        if (base->IsAssignableTo(target)) {
            return true;
        }
    }
    return false;
}

platform::json::Value MigrationTypeInfo::ReadAndWriteBack(
    const platform::json::Value& data, const platform::json::JsonSettings& settings) const {
    if (!readAndWriteBack_) {
        throw MigrationException("Type " + type_.FullName + " cannot be read from JSON.");
    }
    return readAndWriteBack_(data, settings);
}

}  // namespace tobrins::userdata
