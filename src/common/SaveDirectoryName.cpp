/*
 * Checks a directory name character by character and joins it to the parent path only when it
 * passes.
 */
#include "common/SaveDirectoryName.h"

#include <algorithm>

#include "platform/log/Logger.h"

namespace tobrins::common {
namespace {

bool IsAllowedCharacter(char c) {
    // Spelled out rather than std::isalnum, whose answer depends on the C locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool SaveDirectoryName::IsValid(std::string_view name) {
    // The empty check is needed because all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), IsAllowedCharacter);
}

std::optional<std::filesystem::path> SaveDirectoryName::Join(const std::filesystem::path& parent,
                                                             std::string_view name) {
    if (!IsValid(name)) {
        platform::log::Logger::Error(
            "SaveDirectory> Refused directory name {:?}: only letters, digits, '_' and '-' are allowed",
            name);
        return std::nullopt;
    }
    // The name holds no '/' or '.' here; operator/ would discard parent if given an absolute path.
    return parent / name;
}

}  // namespace tobrins::common
