/*
 * Copies a scene object and its subtree in passes that share one CloneMap: the objects first, then
 * their behaviours, then OnCloned on the new behaviours, and last the place under a parent or as a
 * root. The order matters because OnCloned is handed a map that must already hold every
 * counterpart that could be made. One AwakeDeferral spans the passes, so Awake does not run on a
 * half-built tree. The public functions choose the scene, the parent and whether the caller gets
 * the copied object or a behaviour's counterpart.
 */
#include "platform/engine/Instantiate.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/AwakeDeferral.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

// Builds copies for the Instantiate functions; a friend of GameObject for its private state.
class ObjectCloner {
public:
    // A refused copy leaves copy null and the map empty; otherwise the map leads from originals to
    // their copies.
    struct Result {
        GameObject* copy = nullptr;
        CloneMap map;
    };

    static Result Copy(const GameObject& original, Scene& scene, GameObject* parent,
                       bool worldPositionStays) {
        Result result;
        // Both checks come before anything is created, so a refused copy leaves no stray objects
        // in the scene.
        if (original.IsDestroyed()) {
            log::Logger::Error("Engine> '{}' is destroyed and cannot be copied", original.Name());
            return result;
        }
        if (parent != nullptr && parent->IsDestroyed()) {
            log::Logger::Error("Engine> '{}' cannot be copied under the destroyed object '{}'",
                               original.Name(), parent->Name());
            return result;
        }
        // Awake waits until the copy is complete and in its place.
        const AwakeDeferral deferral(scene.Manager());
        // Originals with their copies, each parent before its children, so behaviours are cloned
        // in that order too.
        std::vector<std::pair<const GameObject*, GameObject*>> pairs;
        GameObject& copy = CopyTree(original, scene, result.map, pairs);
        // The copied local values were relative to the original's parent, but the copy is a root
        // at this point. An original at local x 2 under an unrotated, unscaled parent at x 10 must
        // therefore get x 12. Without worldPositionStays the local values are left for the new
        // parent to apply to.
        if (parent == nullptr || worldPositionStays) {
            copy.transform_.SetWorldPlacement(original.transform_.Position(),
                                              original.transform_.RotationMatrix(),
                                              original.transform_.LossyScale());
        }
        std::vector<Behaviour*> copies;
        for (const auto& [from, to] : pairs) {
            for (const auto& component : from->components_) {
                if (auto cloned = CloneOne(*component, *from)) {
                    // The raw pointers are recorded before Attach, because the move leaves cloned
                    // empty.
                    result.map.behaviours_.emplace(component.get(), cloned.get());
                    copies.push_back(cloned.get());
                    to->Attach(std::move(cloned));
                }
            }
        }
        // A separate loop, so a behaviour can look up counterparts anywhere in the tree, including
        // ones cloned after it.
        for (Behaviour* behaviour : copies) {
            try {
                behaviour->OnCloned(result.map);
            } catch (...) {
                // The behaviour stays attached and the remaining ones still get their call.
                log::Logger::Exception(std::current_exception(),
                                       fmt::format("Engine> {}.OnCloned of the copy of '{}'",
                                                   behaviour->TypeName(), behaviour->Owner().Name()));
            }
        }
        // Joining the parent comes after the tree walk, so parent may even lie inside the original
        // without the copy being copied again.
        if (parent != nullptr) {
            copy.SetParent(parent, worldPositionStays);
        } else {
            copy.RefreshActiveInHierarchy();
            copy.RequestAwake();
        }
        result.copy = &copy;
        return result;
    }

    static Behaviour* CounterpartOf(const Behaviour& original, GameObject& parent, bool worldPositionStays) {
        const auto result = Copy(original.Owner(), parent.GetScene(), &parent, worldPositionStays);
        // The key is the original's address. There is no entry when the copy was refused or the
        // behaviour could not be cloned.
        const auto it = result.map.behaviours_.find(&original);
        return it == result.map.behaviours_.end() ? nullptr : it->second;
    }

private:
    // Depth first: each copied child comes back as a finished subtree and is then hung under its
    // copied parent, in the original's child order. The scene argument may differ from the
    // original's scene.
    static GameObject& CopyTree(const GameObject& original, Scene& scene, CloneMap& map,
                                std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
        GameObject& copy = scene.CreateGameObject(original.name_);
        copy.activeSelf_ = original.activeSelf_;
        copy.transform_ = original.transform_;
        copy.renderLayer_ = original.renderLayer_;
        map.objects_.emplace(&original, &copy);
        pairs.emplace_back(&original, &copy);
        for (const GameObject* child : original.children_) {
            if (!child->IsDestroyed()) {
                CopyTree(*child, scene, map, pairs).SetParent(&copy, false);
            }
        }
        return copy;
    }

    // Turns a missing Clone and a throwing one into the same nullptr after logging, so one bad
    // behaviour does not stop the whole copy.
    static std::unique_ptr<Behaviour> CloneOne(const Behaviour& component, const GameObject& owner) {
        try {
            if (auto cloned = component.Clone()) {
                return cloned;
            }
            log::Logger::Error("Engine> {} of '{}' cannot be copied (no Clone); the copy goes without it",
                               component.TypeName(), owner.Name());
        } catch (...) {
            log::Logger::Exception(std::current_exception(), fmt::format("Engine> Copying {} of '{}'",
                                                                         component.TypeName(), owner.Name()));
        }
        return nullptr;
    }
};

GameObject* Instantiate(const GameObject& original) {
    return ObjectCloner::Copy(original, original.GetScene(), nullptr, false).copy;
}

GameObject* Instantiate(const GameObject& original, Scene& scene) {
    return ObjectCloner::Copy(original, scene, nullptr, false).copy;
}

GameObject* Instantiate(const GameObject& original, GameObject& parent, bool worldPositionStays) {
    return ObjectCloner::Copy(original, parent.GetScene(), &parent, worldPositionStays).copy;
}

namespace detail {

Behaviour* InstantiateFor(const Behaviour& original, GameObject& parent, bool worldPositionStays) {
    return ObjectCloner::CounterpartOf(original, parent, worldPositionStays);
}

}  // namespace detail

}  // namespace tobrins::platform::engine
