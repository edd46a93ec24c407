#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tobrins::startup::test_support {

// The first event of that name the dump back end wrote under the data directory, each of its
// fields as the JSON text of its value ("1", "\"slot\""); none when no such event was dumped. For
// the tests that would otherwise compile a JSON library of their own beside the game's headers.
std::optional<std::map<std::string, std::string>> FirstDumpedEventFields(
    const std::filesystem::path& dataDirectory, const std::string& eventName);

}  // namespace tobrins::startup::test_support
