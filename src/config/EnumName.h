#pragma once

#include <string>
#include <type_traits>

#include "platform/reflect/Registry.h"

namespace tobrins::config {

// The member name of a described enumeration value as configs write it ("WorkerLimit"), or its
// number for a value that has no name: the text that tokens and log lines insert.
struct EnumName {
    template <typename E>
    requires std::is_enum_v<E>
    static std::string Of(E value) {
        const auto number = static_cast<std::int64_t>(value);
        if (const std::string* name = platform::reflect::Registry::GetEnum<E>().NameOf(number)) {
            return *name;
        }
        return std::to_string(number);
    }
};

}  // namespace tobrins::config
