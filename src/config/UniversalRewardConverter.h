#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "platform/log/Logger.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeId.h"

namespace tobrins::config {

enum class UniversalRewardType : std::int32_t;

// The JSON form of a reward kind wherever it occurs: the member name, and on reading also the
// number, the name in other letter case and the two plural spellings "Coins" and "Gems" that older
// configs and saved files use. Only those two exact texts are the old spellings: "coins" is just an
// unknown name. Kept in a header because the saved records read reward kinds too.
class UniversalRewardConverter {
public:
    static platform::json::Value Write(UniversalRewardType value) {
        const auto number = static_cast<std::int32_t>(value);
        if (const std::string* name = Names().NameOf(number)) {
            return platform::json::Value(*name);
        }
        return platform::json::Value(number);
    }

    // An unreadable value is logged and leaves the kind as it was.
    static void Read(const platform::json::Value& json, UniversalRewardType& value) {
        if (json.IsNull()) {
            return;
        }
        if (json.GetKind() == platform::json::Value::Kind::Int) {
            if (std::optional<std::int32_t> number = Narrow(json.AsInt64())) {
                value = static_cast<UniversalRewardType>(*number);
                return;
            }
        } else if (json.IsString()) {
            const std::string& text = json.AsString();
            if (text.empty()) {
                return;
            }
            if (std::optional<std::int64_t> number = FromText(text)) {
                if (std::optional<std::int32_t> narrowed = Narrow(*number)) {
                    value = static_cast<UniversalRewardType>(*narrowed);
                    return;
                }
            }
        }
        Log().Warning("{} is no reward kind; the value is kept",
                      json.IsString() ? "\"" + json.AsString() + "\"" : std::string("a non-text value"));
    }

private:
    static const platform::log::FeatureLog& Log() {
        static const platform::log::FeatureLog log("Json");
        return log;
    }

    // The converter only runs for a registered kind, so the names are there by then.
    static const platform::reflect::EnumInfo& Names() {
        return *platform::reflect::Registry::FindEnum(platform::reflect::TypeIdOf<UniversalRewardType>());
    }

    static std::optional<std::int64_t> FromText(std::string_view text) {
        if (text == "Coins") {
            return Names().ValueOf("Coin");
        }
        if (text == "Gems") {
            return Names().ValueOf("Gem");
        }
        if (std::optional<std::int64_t> named = Names().ValueOf(text)) {
            return named;
        }
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) {
            return number;
        }
        return std::nullopt;
    }

    static std::optional<std::int32_t> Narrow(std::int64_t number) {
        if (number < INT32_MIN || number > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
};

}  // namespace tobrins::config
