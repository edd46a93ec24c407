#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tobrins::common {

// The one gate for names that become directories of saved data (a mode's event id, a folder named
// by a server profile). Such names come from configs and the server, so a name like "../x" or
// "/etc" must never lead a save or a delete outside the save directory.
class SaveDirectoryName {
public:
    // True for a non-empty name of ASCII letters, digits, '_' and '-' only ("Main", "Event98").
    static bool IsValid(std::string_view name);

    // The directory `name` under `parent`; nothing, with an error log, when the name is not valid.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& parent,
                                                     std::string_view name);
};

}  // namespace tobrins::common
