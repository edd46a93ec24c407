/*
 * Looks up views by exact name in two separate maps, so a class added only as a popup is not found
 * as a window.
 */
#include "tutorial/nodes/checkers/TutorialViewKinds.h"

#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

std::optional<std::string> TutorialViewKinds::FindWindow(std::string_view fullName) const {
    const auto found = windows_.find(std::string(fullName));
    if (found == windows_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::type_index> TutorialViewKinds::FindPopup(std::string_view fullName) const {
    const auto found = popups_.find(std::string(fullName));
    if (found == popups_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// AddWindow and AddPopup build their keys here, so a looked-up name must match ClassName's
// spelling.
std::string TutorialViewKinds::FullNameOf(const std::type_info& type) {
    return TutorialNodesContainer::ClassName(type);
}

}  // namespace tobrins::tutorial
