#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBindingError.h"

namespace tobrins::platform::engine {

// How a view finds the parts of its tree it works with, by path from its root:
//
//   void ShopPopup::Awake() {
//       const ViewBinder binder(Owner());
//       title_ = &binder.Component<Text>("Panel/Title");
//       closeRoot_ = &binder.Child("Panel/Close");
//   }
//
// A part that is not there throws ViewBindingError naming the view, the path and the missing
// step or component: a template and its view disagree, which is a fault of the build, not of the
// player's data. Thrown in a callback (Awake, as above), the engine logs it with the object and
// the callback and goes on; code that binds elsewhere catches it. Paths are those of
// GameObject::FindChild; the empty path is the root.
class ViewBinder {
public:
    // The view is named after its root, which a view template names after its key.
    explicit ViewBinder(GameObject& root) : ViewBinder(root, root.Name()) {}
    ViewBinder(GameObject& root, std::string viewName) : root_(root), viewName_(std::move(viewName)) {}

    GameObject& Root() const { return root_; }
    const std::string& ViewName() const { return viewName_; }

    GameObject& Child(std::string_view path) const;

    template <typename T>
    T& Component(std::string_view path = {}) const {
        GameObject& child = Child(path);
        if (T* component = child.GetComponent<T>()) {
            return *component;
        }
        ThrowMissingComponent(path, TypeNameOf(typeid(T)));
    }

private:
    [[noreturn]] void ThrowMissingComponent(std::string_view path, const std::string& component) const;

    GameObject& root_;
    std::string viewName_;
};

}  // namespace tobrins::platform::engine
