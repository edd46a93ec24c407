/*
 * Indexes a sequence's nodes by id once, then answers the typed port lookups of the header. The
 * raw pointers stay valid only while the caller's vector keeps the nodes alive.
 */
#include "tutorial/graph/TutorialNodesContainer.h"

#include <cxxabi.h>

#include <cstdlib>

#include "tutorial/graph/TutorialError.h"

namespace tobrins::tutorial {

TutorialNodesContainer::TutorialNodesContainer(const std::vector<std::unique_ptr<TutorialObject>>& nodes) {
    nodes_.reserve(nodes.size());
    index_.reserve(nodes.size());
    for (const std::unique_ptr<TutorialObject>& node : nodes) {
        // emplace leaves an existing entry in place, so on a duplicate id entry points at the
        // earlier node.
        const auto [entry, added] = index_.emplace(node->Guid(), node.get());
        if (!added) {
            const TutorialObject& earlier = *entry->second;
            const TutorialObject& later = *node;
            throw TutorialError("Two nodes have the id " + later.Guid().ToString() + " (" +
                                ClassName(typeid(earlier)) + " and " + ClassName(typeid(later)) + ")");
        }
        nodes_.push_back(node.get());
    }
}

TutorialObject* TutorialNodesContainer::Find(const SerializableGuid& guid) const {
    // Tested before the search, so an unconnected port gives null instead of the missing-node
    // error.
    if (guid.IsEmpty()) {
        return nullptr;
    }
    const auto found = index_.find(guid);
    if (found == index_.end()) {
        throw TutorialError("Object not found id: " + guid.ToString());
    }
    return found->second;
}

void TutorialNodesContainer::ThrowInvalidCast(const TutorialObject& node, const std::type_info& to) {
    throw TutorialError("Cast is invalid\nFrom: " + ClassName(typeid(node)) + "\nTo: " + ClassName(to));
}

std::string TutorialNodesContainer::ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the name with malloc, so free must release it; if it fails, the raw
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace tobrins::tutorial
