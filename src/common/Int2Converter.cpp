/*
 * Converts a grid position to and from a JSON object and offers both directions as one shared
 * converter. Read is lenient: input it cannot use is logged or passed over, and the target changes
 * only at the end.
 */
#include "common/Int2Converter.h"

#include "platform/reflect/InstantiateType.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

using platform::json::Value;

std::optional<std::int32_t> Int32Of(const Value& json) {
    if (json.GetKind() != Value::Kind::Int) {
        return std::nullopt;
    }
    const std::int64_t number = json.AsInt64();
    // The range check comes before the cast: 2147483648 gives nothing instead of turning negative.
    if (!std::in_range<std::int32_t>(number)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace

Value Int2Converter::Write(const common::Int2& value) {
    Value json = Value::MakeObject();
    json.Append("x", Value(value.x));
    json.Append("y", Value(value.y));
    return json;
}

void Int2Converter::Read(const Value& json, common::Int2& value) {
    if (json.IsNull()) {
        return;
    }
    if (!json.IsObject()) {
        platform::log::Logger::Warning("Json> a grid position is {}, not an object; it keeps its value",
                                       platform::json::ToString(json.GetKind()));
        return;
    }
    // Collected apart from value, so a missing or skipped member ends as 0, not as what value held
    // before: {"x": 3} read into (5, 9) gives (3, 0).
    common::Int2 result;
    for (const auto& [key, member] : json.Members()) {
        // Names match exactly, so "X" is passed over without a warning.
        std::int32_t* target = key == "x" ? &result.x : key == "y" ? &result.y : nullptr;
        if (target == nullptr) {
            continue;
        }
        if (const std::optional<std::int32_t> number = Int32Of(member)) {
            *target = *number;
        } else {
            platform::log::Logger::Warning(
                "Json> the grid position's \"{}\" is {}, not a 32-bit integer; skipped", key,
                platform::json::Dump(member));
        }
    }
    value = result;
}

const platform::json::JsonConverter& Int2Converter::Converter() {
    // Built at the first call and shared from then on.
    static const platform::json::JsonConverter converter =
        platform::json::MakeConverter<common::Int2>(&Int2Converter::Write, &Int2Converter::Read);
    return converter;
}

}  // namespace tobrins::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::Int2)
