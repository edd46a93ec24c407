/*
 * Resolves tutorial ids to live UI objects through a cache of weak pointers. A miss rebuilds the
 * cache from the roots once, and a second miss is an error. Roots and found objects are held
 * weakly, so this class keeps no part of the interface alive.
 */
#include "tutorial/view/TutorialUiAccessProvider.h"

#include <stdexcept>

#include "tutorial/graph/TutorialError.h"
#include "ui/common/TutorialId.h"
#include "ui/root/UIProvider.h"

namespace tobrins::tutorial {

TutorialUiAccessProvider::TutorialUiAccessProvider(const ui::UIProvider& uiProvider)
    : TutorialUiAccessProvider(std::vector<platform::engine::GameObject*>{
          uiProvider.WindowRoot(), uiProvider.PopupRootOverResources(), uiProvider.PopupRootUnderResources(),
          uiProvider.BottomPanelRoot(), uiProvider.TutorialView(), uiProvider.ResourceRoot()}) {}

TutorialUiAccessProvider::TutorialUiAccessProvider(const std::vector<platform::engine::GameObject*>& roots) {
    roots_.reserve(roots.size());
    for (platform::engine::GameObject* root : roots) {
        // A missing root keeps its place as an empty weak pointer, which Rebuild skips just as it
        // skips a root that has since been destroyed.
        roots_.push_back(root != nullptr ? root->Weak() : std::weak_ptr<platform::engine::GameObject>());
    }
}

platform::engine::GameObject& TutorialUiAccessProvider::GetSceneObject(const std::string& id) {
    if (id.empty()) {
        throw std::invalid_argument("Tutorial error. Invalid id provided (Parameter 'id')");
    }
    if (platform::engine::GameObject* cached = Cached(id)) {
        return *cached;
    }
    // An id that no marker carries costs a full walk on every call before it throws, so it is a
    // poor way to poll for an object.
    Rebuild();
    if (platform::engine::GameObject* found = Cached(id)) {
        return *found;
    }
    throw TutorialError("Can't find object with id \"" + id + "\"");
}

platform::engine::GameObject* TutorialUiAccessProvider::Cached(const std::string& id) const {
    const auto found = cache_.find(id);
    if (found == cache_.end()) {
        return nullptr;
    }
    platform::engine::GameObject* object = found->second.lock().get();
    // An object can be marked destroyed while something still owns it, so a successful lock alone
    // does not prove it usable.
    return object != nullptr && !object->IsDestroyed() ? object : nullptr;
}

void TutorialUiAccessProvider::Rebuild() {
    for (const std::weak_ptr<platform::engine::GameObject>& weakRoot : roots_) {
        const std::shared_ptr<platform::engine::GameObject> root = weakRoot.lock();
        if (root == nullptr || root->IsDestroyed()) {
            continue;
        }
        for (ui::common::TutorialId* marker : root->GetComponentsInChildren<ui::common::TutorialId>(true)) {
            platform::engine::GameObject& object = marker->Owner();
            if (!object.IsDestroyed()) {
                // Assignment replaces a stale entry with the live object. Entries of vanished ids
                // stay, and Cached turns them down; of two markers with one id, the one walked
                // last wins.
                cache_[marker->Id()] = object.Weak();
            }
        }
    }
}

}  // namespace tobrins::tutorial
