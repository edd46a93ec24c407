/*
 * Resolves paths to parts of a view's tree and turns a missing part into a ViewBindingError with a
 * precise message. A successful lookup is one FindChild call; the walk that finds the broken step
 * runs only on failure.
 */
#include "platform/engine/ViewBinder.h"

#include <fmt/format.h>

namespace tobrins::platform::engine {

ViewBindingError::ViewBindingError(std::string view, std::string path, std::string component,
                                   const std::string& message)
    : std::runtime_error(message),
      view_(std::move(view)),
      path_(std::move(path)),
      component_(std::move(component)) {}

GameObject& ViewBinder::Child(std::string_view path) const {
    if (GameObject* found = root_.FindChild(path)) {
        return *found;
    }
    // Tell which step is missing: the longest prefix of the path that is there.
    std::string_view reached;
    // For 'Panel/Title/Icon' with only Panel present, the first round sets reached to 'Panel' and
    // missing to 'Title/Icon'; the second finds no 'Panel/Title' and stops, so the step reported
    // is 'Title'.
    std::string_view missing = path;
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
         slash = path.find('/', slash + 1)) {
        const std::string_view prefix = path.substr(0, slash);
        if (root_.FindChild(prefix) == nullptr) {
            break;
        }
        reached = prefix;
        missing = path.substr(slash + 1);
    }
    const std::size_t next = missing.find('/');
    const std::string_view step = missing.substr(0, next);
    std::string detail;
    // Reached when an empty name is left, as after the slash of 'Panel/'.
    if (step.empty()) {
        detail = "not a path of child names";
    } else if (reached.empty()) {
        detail = fmt::format("the root has no child '{}'", step);
    } else {
        detail = fmt::format("'{}' has no child '{}'", reached, step);
    }
    throw ViewBindingError(viewName_, std::string(path), {},
                           fmt::format("View '{}': no child '{}' ({})", viewName_, path, detail));
}

void ViewBinder::ThrowMissingComponent(std::string_view path, const std::string& component) const {
    const std::string where = path.empty() ? std::string("its root") : fmt::format("child '{}'", path);
    // A filled component name marks this case; Child() passes an empty one.
    throw ViewBindingError(viewName_, std::string(path), component,
                           fmt::format("View '{}': {} has no {}", viewName_, where, component));
}

}  // namespace tobrins::platform::engine
