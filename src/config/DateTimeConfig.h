#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A moment given in a config as a UTC date text "dd.MM.yyyy H:mm:ss" (the hour takes one or two
// digits, every other field exactly its width), for example "05.03.2024 7:00:00". The text is
// kept as written so that a config writes back what it read; the moment is its Unix seconds.
// A text that cannot be read is logged and stands for 0, the Unix epoch.
class DateTimeConfig {
public:
    static constexpr std::string_view EpochText = "01.01.1970 0:00:00";

    DateTimeConfig() = default;
    // The parameter's name goes into every error message, so a bad date in a large document can be
    // found.
    explicit DateTimeConfig(std::string configParameterName)
        : configParameterName_(std::move(configParameterName)) {}

    const std::optional<std::string>& ConfigParameterName() const { return configParameterName_; }

    // Unix seconds of the configured moment.
    std::int64_t Time() const { return time_; }
    explicit operator std::int64_t() const { return time_; }

    const std::string& TimeText() const { return timeText_; }
    // Reads the moment from the text, then keeps both; an unreadable text is logged and kept with 0.
    void SetTimeText(std::string text);

    // The Unix seconds of a date text in the config format; 0, with an error logged, for anything else.
    std::int64_t ParseTimeString(std::string_view time) const;

    void LogErrorWithParameterName(std::string_view message) const;

    // The JSON form: the date text as a string. Reading fills the existing object, so it keeps the
    // parameter name it was made with; null leaves it as it is.
    static const platform::json::JsonConverter& Converter();

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DateTimeConfig>& type) {
        type.Name("DateTimeConfig").TypeAttribute(Converter());
    }

private:
    std::optional<std::string> configParameterName_;
    std::string timeText_ = std::string(EpochText);
    std::int64_t time_ = 0;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::DateTimeConfig)
