/*
 * Turns text into node ids in two ways, one that throws on bad text and one that falls back to
 * Empty, and hashes ids for lookup tables.
 */
#include "tutorial/graph/SerializableGuid.h"

#include <optional>
#include <stdexcept>

#include "platform/log/Logger.h"

#include "platform/reflect/InstantiateType.h"

TOBRINS_REFLECT_INSTANTIATE(tobrins::tutorial::SerializableGuid)

namespace tobrins::tutorial {

SerializableGuid SerializableGuid::Parse(std::string_view text) {
    const std::optional<platform::codec::Guid> guid = platform::codec::Guid::TryParse(text);
    if (!guid) {
        throw std::invalid_argument("'" + std::string(text) + "' is no node id");
    }
    SerializableGuid result(*guid);
    // The constructor leaves the text empty, so the canonical form is stored here, not the
    // caller's spelling.
    result.serializedGuid_ = guid->ToString();
    return result;
}

SerializableGuid SerializableGuid::FromStored(std::string_view text) {
    // Empty text stands for an unconnected port, so it skips the warning below.
    if (text.empty()) {
        return Empty();
    }
    const std::optional<platform::codec::Guid> guid = platform::codec::Guid::TryParse(text);
    if (!guid) {
        platform::log::Logger::Warning(
            "Attempted to parse invalid GUID string '{}'. GUID will set to System.Guid.Empty", text);
        return Empty();
    }
    SerializableGuid result(*guid);
    result.serializedGuid_ = guid->ToString();
    return result;
}

std::uint32_t SerializableGuid::Hash() const {
    // FNV-1a over the sixteen bytes.
    std::uint32_t hash = 2166136261u;
    // Equality ignores the stored text, so hashing it too could give equal ids different hashes.
    for (const std::uint8_t byte : guid_.GetBytes()) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

}  // namespace tobrins::tutorial
