#pragma once

#include "platform/reflect/ExternType.h"

#include "common/Int2.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// The JSON form of a grid position: {"x": 3, "y": 7}, both 32-bit integers.
class Int2Converter {
public:
    static platform::json::Value Write(const common::Int2& value);

    // Members other than "x" and "y" are skipped, as are values that are no 32-bit integer (with a
    // warning), so one odd member never costs the rest of the document. A member that is missing
    // reads as 0. Null leaves the value as it is; any other non-object is logged and leaves it too.
    static void Read(const platform::json::Value& json, common::Int2& value);

    static const platform::json::JsonConverter& Converter();
};

}  // namespace tobrins::common

namespace tobrins::common {

// Registers Int2 with the member registry through its converter, so every grid position in every
// document has the same form, type tags or not.
template <int = 0>
inline void Describe(platform::reflect::TypeBuilder<Int2>& type) {
    type.Name("int2").TypeAttribute(common::Int2Converter::Converter());
}

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::Int2)
