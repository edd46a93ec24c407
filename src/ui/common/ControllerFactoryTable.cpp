/*
 * Maps a type's identity to a function that builds an instance of it. Register fills the map and a
 * list of readable names; Construct looks the type up and calls its function, or logs FailureText
 * and returns null.
 */
#include "ui/common/ControllerFactoryTable.h"

#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::common {

void ControllerFactoryTable::Register(const std::type_info& type, Build build) {
    const std::type_index key(type);
    // The name is added only for a new type, so registering a type twice leaves one line in Keys
    // while the later function wins.
    if (builds_.find(key) == builds_.end()) {
        keys_.push_back(platform::engine::TypeNameOf(type));
    }
    builds_.insert_or_assign(key, std::move(build));
}

bool ControllerFactoryTable::Contains(const std::type_info& type) const {
    return builds_.find(std::type_index(type)) != builds_.end();
}

std::vector<std::string> ControllerFactoryTable::Keys() const {
    return keys_;
}

std::shared_ptr<void> ControllerFactoryTable::Construct(const std::type_info& type) const {
    const auto found = builds_.find(std::type_index(type));
    // An entry holding an empty function fails like a missing one, though Contains still reports
    // it.
    if (found == builds_.end() || !found->second) {
        platform::log::Logger::Error("{}", FailureText(type));
        return nullptr;
    }
    return found->second();
}

std::string ControllerFactoryTable::FailureText(const std::type_info& type) const {
    std::string text = "Can't instantiate " + platform::engine::TypeNameOf(type) +
                       ". Check Constructor attributes. Context: " + context_ + "\nAvailableTypes:";
    for (const std::string& key : Keys()) {
        text += "\n" + key;
    }
    return text;
}

}  // namespace tobrins::ui::common
