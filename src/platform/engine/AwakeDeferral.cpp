#include "platform/engine/AwakeDeferral.h"

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace tobrins::platform::engine {

AwakeDeferral::AwakeDeferral(SceneManager& manager) : manager_(manager) {
    ++manager_.awakeDeferrals_;
}

AwakeDeferral::~AwakeDeferral() {
    if (--manager_.awakeDeferrals_ > 0) {
        return;
    }
    // An Awake may build more objects; with no deferral left they wake at once, so one pass over
    // what was remembered is enough.
    const auto pending = std::exchange(manager_.deferredAwake_, {});
    std::vector<std::shared_ptr<GameObject>> alive;
    std::unordered_set<const GameObject*> remembered;
    for (const auto& entry : pending) {
        if (auto object = entry.lock()) {
            remembered.insert(object.get());
            alive.push_back(std::move(object));
        }
    }
    // Wake from the top of each remembered part of the tree, so parents wake before children
    // whatever order the build went in.
    for (const auto& object : alive) {
        GameObject* top = object.get();
        while (top->Parent() != nullptr && remembered.contains(top->Parent())) {
            top = top->Parent();
        }
        top->RequestAwake();
    }
}

}  // namespace tobrins::platform::engine
