/*
 * Converts map keys to and from the text that serves as a JSON member name, choosing the
 * conversion by the kind of the key's type. KeyText and ParseKey mirror each other, so a kind
 * added to one is needed in the other too. Both reach the untyped key through unchecked casts and
 * rely on the type describing it correctly. Text that cannot be read is reported by a false or
 * empty result.
 */
#include "platform/json/detail/MapKeys.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/EnumInfo.h"

namespace tobrins::platform::json::detail {

namespace {

template <typename N>
bool ParseNumber(std::string_view text, void* key) {
    N number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used and the number has to fit N: 12x is refused for every integer
    // type, and 4294967296 and -1 are refused for std::uint32_t. The key is written only after
    // this check.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    *static_cast<N*>(key) = number;
    return true;
}

}  // namespace

std::optional<std::int64_t> EnumFromText(std::string_view text, const reflect::EnumInfo& info) {
    // Names are tried first, so the text is read as a number only when no name matches.
    if (auto named = info.ValueOf(text)) {
        return named;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        // The number is not checked against the enumerators, so 42 is returned even if none of
        // them has that value.
        return number;
    }
    return std::nullopt;
}

std::string KeyText(const void* key, const reflect::ValueType& type) {
    using reflect::TypeKind;
    switch (type.Kind()) {
        case TypeKind::String:
            return *static_cast<const std::string*>(key);
        case TypeKind::Int32:
            return std::to_string(*static_cast<const std::int32_t*>(key));
        case TypeKind::Int64:
            return std::to_string(*static_cast<const std::int64_t*>(key));
        case TypeKind::UInt32:
            return std::to_string(*static_cast<const std::uint32_t*>(key));
        case TypeKind::UInt64:
            return std::to_string(*static_cast<const std::uint64_t*>(key));
        case TypeKind::BigInteger:
            return static_cast<const numeric::BigInteger*>(key)->ToString();
        case TypeKind::Enum: {
            const auto& enumType = static_cast<const reflect::EnumType&>(type);
            const std::int64_t value = enumType.Get(key);
            const std::string* name = enumType.Info().NameOf(value);
            // A value without a name is written as its number, which EnumFromText can read back.
            return name != nullptr ? *name : std::to_string(value);
        }
        default:
            return {};  // other key types do not compile (see reflect's map support)
    }
}

// When this returns false the key keeps its old value; a string key takes any text, the empty one
// included.
bool ParseKey(std::string_view text, void* key, const reflect::ValueType& type) {
    using reflect::TypeKind;
    switch (type.Kind()) {
        case TypeKind::String:
            *static_cast<std::string*>(key) = std::string(text);
            return true;
        case TypeKind::Int32:
            return ParseNumber<std::int32_t>(text, key);
        case TypeKind::Int64:
            return ParseNumber<std::int64_t>(text, key);
        case TypeKind::UInt32:
            return ParseNumber<std::uint32_t>(text, key);
        case TypeKind::UInt64:
            return ParseNumber<std::uint64_t>(text, key);
        case TypeKind::BigInteger: {
            auto number = numeric::BigInteger::TryParse(text);
            if (!number) {
                return false;
            }
            *static_cast<numeric::BigInteger*>(key) = std::move(*number);
            return true;
        }
        case TypeKind::Enum: {
            const auto& enumType = static_cast<const reflect::EnumType&>(type);
            auto value = EnumFromText(text, enumType.Info());
            if (!value) {
                return false;
            }
            enumType.Set(key, *value);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tobrins::platform::json::detail
