/*
 * Keeps templates in a map by key and hands out copies of the entries, so a later Register leaves
 * a template already handed out as it was.
 */
#include "platform/engine/ViewTemplateRegistry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/log/Logger.h"

namespace tobrins::platform::engine {

void ViewTemplateRegistry::Register(std::string key, ViewTemplate::Build build) {
    if (!build) {
        log::Logger::Error("Engine> View template '{}' registered without a build function; ignored", key);
        return;
    }
    if (Contains(key)) {
        log::Logger::Warning("Engine> View template '{}' registered again; the new one replaces it", key);
    }
    // Takes a copy of key, because key itself is moved into the map on the next line.
    ViewTemplate entry(key, std::move(build));
    templates_.insert_or_assign(std::move(key), std::move(entry));
}

bool ViewTemplateRegistry::Contains(std::string_view key) const {
    // The transparent std::less<> lets a string_view be looked up without making a string.
    return templates_.find(key) != templates_.end();
}

std::vector<std::string> ViewTemplateRegistry::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(templates_.size());
    for (const auto& [key, entry] : templates_) {
        keys.push_back(key);
    }
    return keys;
}

ViewTemplate ViewTemplateRegistry::Find(std::string_view key) const {
    if (const auto it = templates_.find(key); it != templates_.end()) {
        return it->second;
    }
    log::Logger::Error("Engine> No view template '{}'; the templates are: {}", key,
                       templates_.empty() ? std::string("none") : fmt::format("{}", fmt::join(Keys(), ", ")));
    // Keeps the key asked for, so the error of a later Instantiate can name it.
    return ViewTemplate(std::string(key), nullptr);
}

}  // namespace tobrins::platform::engine
