#pragma once

#include <type_traits>

#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"

namespace tobrins::common {

// A lenient JSON form of one object type: a JSON object is read as a new T; anything else (an
// array, null, a number...) gives a default T. Written as usual. Attach it to a member with
// With(ArrayToObjectConverter<T>::Create()).
template <typename T>
struct ArrayToObjectConverter {
    static_assert(std::is_default_constructible_v<T>);

    static platform::json::JsonConverter Create() {
        return platform::json::MakeConverter<T>([](const T& value) { return platform::json::ToDom(value); },
                                                [](const platform::json::Value& json, T& value) {
                                                    value = T{};
                                                    if (json.IsObject()) {
                                                        platform::json::PopulateObject(json, value);
                                                    }
                                                });
    }
};

}  // namespace tobrins::common
