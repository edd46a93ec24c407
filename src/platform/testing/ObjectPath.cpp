/*
 * Converts an object's place in its tree to a slash-separated path and splits such paths into
 * names; object pointers print as that path in quotes.
 */
#include "platform/testing/ObjectPath.h"

#include <ostream>

#include "platform/engine/GameObject.h"
#include "platform/testing/Result.h"

namespace tobrins::platform::testing {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        // The walk goes from the object up to its root, so each parent's name is put in front.
        path = parent->Name() + "/" + path;
    }
    return path;
}

std::vector<std::string_view> StepsOf(std::string_view path) {
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    std::vector<std::string_view> steps;
    while (true) {
        const std::size_t slash = path.find('/');
        // With no slash left, npos as the count takes the rest: "/A/B" gives "A" and "B", and an
        // empty path gives one empty step.
        steps.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) {
            return steps;
        }
        path.remove_prefix(slash + 1);
    }
}

namespace detail {

void PrintValue(std::ostream& out, engine::GameObject* object) {
    if (object == nullptr) {
        out << "(no object)";
    } else {
        out << '\'' << PathOf(*object) << '\'';
    }
}

}  // namespace detail

}  // namespace tobrins::platform::testing
