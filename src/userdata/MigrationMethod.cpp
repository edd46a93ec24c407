/*
 * Turns a step's version into its name and a step's name back into a version. The two are not
 * exact inverses: "Migrate_01" parses to 1, but Name() for version 1 gives "Migrate_1".
 */
#include "userdata/MigrationMethod.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "userdata/MigrationException.h"

namespace tobrins::userdata {

std::string MigrationMethod::Name() const {
    return std::string(NamePrefix) + std::to_string(ToVersion);
}

std::string MigrationMethod::FullName() const {
    return fmt::format("{0}.{1}", DeclaringType.Name(), Name());
}

std::optional<std::int32_t> MigrationMethod::ParseToVersion(std::string_view name) {
    if (!name.starts_with(NamePrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(NamePrefix.size());
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char character) { return character >= '0' && character <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t version = 0;
    for (const char digit : digits) {
        version = version * 10 + (digit - '0');
        // Tested after each digit, so the 64-bit value is at most about ten times the 32-bit limit
        // here and cannot overflow, however long the name. 2147483647 passes; 2147483648 throws.
        if (version > std::numeric_limits<std::int32_t>::max()) {
            throw MigrationException("Migration method '" + std::string(name) +
                                     "' names a version beyond the 32-bit range.");
        }
    }
    return static_cast<std::int32_t>(version);
}

}  // namespace tobrins::userdata
