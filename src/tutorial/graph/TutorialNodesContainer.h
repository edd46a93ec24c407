#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObject.h"

namespace tobrins::tutorial {

// The nodes of one sequence in record order, indexed by id. Lookups that fail are authoring
// errors (TutorialError); the container does not own the nodes.
class TutorialNodesContainer {
public:
    // Two nodes with one id (two unset ids among them) throw TutorialError.
    explicit TutorialNodesContainer(const std::vector<std::unique_ptr<TutorialObject>>& nodes);

    const std::vector<TutorialObject*>& Nodes() const { return nodes_; }

    // Empty gives no node; otherwise the node with that id, which must exist and be a T.
    template <typename T>
    T* GetTutorialObject(const SerializableGuid& guid) const {
        TutorialObject* node = Find(guid);
        if (node == nullptr) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(node);
        if (typed == nullptr) {
            ThrowInvalidCast(*node, typeid(T));
        }
        return typed;
    }

    // As GetTutorialObject, but a node of another type gives no node. A missing node still throws.
    template <typename T>
    T* GetTutorialObjectOrDefault(const SerializableGuid& guid) const {
        return dynamic_cast<T*>(Find(guid));
    }

    // A list port: each id resolved in order. Empty ids give no node at their place.
    template <typename T>
    std::vector<T*> GetTutorialObjects(const std::vector<SerializableGuid>& guids) const {
        std::vector<T*> result;
        result.reserve(guids.size());
        for (const SerializableGuid& guid : guids) {
            result.push_back(GetTutorialObject<T>(guid));
        }
        return result;
    }

    // Every node that is a T, in node order.
    template <typename T>
    std::vector<T*> GetTutorialObjectOfType() const {
        std::vector<T*> result;
        for (TutorialObject* node : nodes_) {
            if (T* typed = dynamic_cast<T*>(node)) {
                result.push_back(typed);
            }
        }
        return result;
    }

    // The class name of a node or type, for messages.
    static std::string ClassName(const std::type_info& type);

private:
    // Null for Empty; throws when no node has the id.
    TutorialObject* Find(const SerializableGuid& guid) const;
    [[noreturn]] static void ThrowInvalidCast(const TutorialObject& node, const std::type_info& to);

    std::vector<TutorialObject*> nodes_;
    std::unordered_map<SerializableGuid, TutorialObject*, SerializableGuidHash> index_;
};

}  // namespace tobrins::tutorial
