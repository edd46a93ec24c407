/*
 * Reads and writes the version number of a JSON document. Reading accepts the supported member
 * names, while writing uses only the current one and does nothing on a non-object.
 */
#include "userdata/JsonVersionUpdater.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/json/JsonPrinter.h"
#include "userdata/MigrationException.h"
#include "userdata/VersionMemberName.h"

namespace tobrins::userdata {

using platform::json::Value;

std::int32_t JsonVersionUpdater::GetVersion(const Value& data) const {
    if (!data.IsObject()) {
        return 0;
    }
    // The first name present decides: if its value is unusable, the call throws instead of trying
    // the next name.
    for (const std::string_view key : VersionMemberName::SupportedVersionPropertyNames) {
        const Value* member = data.Find(key);
        if (member == nullptr) {
            continue;
        }
        constexpr auto low = static_cast<double>(std::numeric_limits<std::int32_t>::min());
        constexpr auto high = static_cast<double>(std::numeric_limits<std::int32_t>::max());
        if (member->GetKind() == Value::Kind::Int) {
            const std::int64_t version = member->AsInt64();
            if (version >= std::numeric_limits<std::int32_t>::min() &&
                version <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(version);
            }
        } else if (member->GetKind() == Value::Kind::Double) {
            const double version = member->AsDouble();
            // 3.0 is read as 3, while 3.5 fails the floor test and NaN fails it too, being unequal
            // to itself. The range is tested before the cast, which would be undefined for a value
            // outside 32 bits.
            if (std::floor(version) == version && version >= low && version <= high) {
                return static_cast<std::int32_t>(version);
            }
        }
        throw MigrationException("The member \"" + std::string(key) + "\" is no 32-bit version number: " +
                                 platform::json::JsonPrinter::Print(*member));
    }
    return 0;
}

void JsonVersionUpdater::SetVersion(Value& data, std::int32_t version) const {
    if (data.IsObject()) {
        data[VersionMemberName::VersionPropertyName] = version;
    }
}

}  // namespace tobrins::userdata
