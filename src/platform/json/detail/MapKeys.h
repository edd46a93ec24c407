#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::platform::json::detail {

// Map keys travel as member names: text as it is, integers in decimal, enumerations by name
// (by number when the value has none).
std::string KeyText(const void* key, const reflect::ValueType& type);
// False when the text is no key of the type (the key is then unchanged).
bool ParseKey(std::string_view text, void* key, const reflect::ValueType& type);

// An enumeration value from text: a name or alias (ignoring case as a fallback) or a decimal
// number. nullopt when it is neither.
std::optional<std::int64_t> EnumFromText(std::string_view text, const reflect::EnumInfo& info);

}  // namespace tobrins::platform::json::detail
