#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/json/DocumentScope.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::common {

// Enumerations written by member name, read by name (ignoring case, aliases too) or by number,
// where a missing value or an empty text means "no value" instead of a bad one. A name the
// enumeration does not know is logged as a warning and the member keeps its value, as
// everywhere in our JSON. The enumeration needs a reflect Describe function.
struct CustomStringEnumConverter {
    // For a member of type E: no value leaves the member as it is.
    template <typename E>
    static platform::json::JsonConverter For() {
        return platform::json::MakeConverter<E>([](const E& value) { return Write(value); },
                                                [](const platform::json::Value& json, E& value) {
                                                    if (std::optional<E> read = Read<E>(json)) {
                                                        value = *read;
                                                    }
                                                });
    }

    // For a member of type std::optional<E>: no value empties it.
    template <typename E>
    static platform::json::JsonConverter ForOptional() {
        return platform::json::MakeConverter<std::optional<E>>(
            [](const std::optional<E>& value) { return value ? Write(*value) : platform::json::Value(); },
            [](const platform::json::Value& json, std::optional<E>& value) {
                if (IsNoValue(json)) {
                    value.reset();
                } else if (std::optional<E> read = Read<E>(json)) {
                    value = *read;
                }
            });
    }

private:
    static bool IsNoValue(const platform::json::Value& json) {
        return json.IsNull() || (json.IsString() && json.AsString().empty());
    }

    template <typename E>
    static platform::json::Value Write(E value) {
        static_assert(std::is_enum_v<E>);
        const auto number = static_cast<std::int64_t>(value);
        if (const std::string* name = platform::reflect::EnumInfoOf<E>().NameOf(number)) {
            return platform::json::Value(*name);
        }
        // A value without a name can only be written as its number.
        return platform::json::Value(number);
    }

    template <typename E>
    static std::optional<E> Read(const platform::json::Value& json) {
        const platform::reflect::EnumInfo& info = platform::reflect::EnumInfoOf<E>();
        if (IsNoValue(json)) {
            return std::nullopt;
        }
        if (json.GetKind() == platform::json::Value::Kind::Int) {
            return static_cast<E>(json.AsInt64());
        }
        if (json.IsString()) {
            if (std::optional<std::int64_t> number = info.ValueOf(json.AsString())) {
                return static_cast<E>(*number);
            }
            platform::log::Logger::Warning("Json> {}\"{}\" is no value of {}; the member keeps its value",
                                           platform::json::DocumentScope::CurrentPrefix(), json.AsString(),
                                           info.Name());
            return std::nullopt;
        }
        platform::log::Logger::Warning("Json> {}a {} is no value of {}; the member keeps its value",
                                       platform::json::DocumentScope::CurrentPrefix(),
                                       platform::json::ToString(json.GetKind()), info.Name());
        return std::nullopt;
    }
};

}  // namespace tobrins::common
