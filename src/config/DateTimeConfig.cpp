/*
 * Turns config date texts into Unix seconds and back into JSON. Read hands a JSON string to
 * SetTimeText, which parses it through ParseTimeString and stores text and seconds together; Write
 * returns the stored text untouched. The parsing itself is strict and silent, and ParseTimeString
 * turns its empty result into a logged error and 0.
 */
#include "config/DateTimeConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include <date/date.h>

#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

namespace json = platform::json;

// Built at first use, so a date parsed while other globals are still being constructed does not
// meet an unconstructed log.
const platform::log::FeatureLog& DateTimeConfigLog() {
    static const platform::log::FeatureLog log("Parameters");
    return log;
}

// Walks a date text field by field; every read moves the position past what it took.
class DateTextReader {
public:
    explicit DateTextReader(std::string_view text) : text_(text) {}

    // A number of at least minWidth and at most maxWidth decimal digits.
    bool Number(std::size_t minWidth, std::size_t maxWidth, int& value) {
        std::size_t count = 0;
        int result = 0;
        // Stops at the first non-digit or at maxWidth, which also bounds the result. With widths 1
        // to 2, "7:00" yields 7 and leaves the colon, while "123" yields 12 and the next Char(':')
        // fails on the 3.
        while (count < maxWidth && position_ + count < text_.size() && IsDigit(text_[position_ + count])) {
            result = result * 10 + (text_[position_ + count] - '0');
            ++count;
        }
        // On failure neither the position nor the caller's value has changed.
        if (count < minWidth) {
            return false;
        }
        position_ += count;
        value = result;
        return true;
    }

    bool Char(char expected) {
        if (position_ >= text_.size() || text_[position_] != expected) {
            return false;
        }
        ++position_;
        return true;
    }

    bool AtEnd() const { return position_ == text_.size(); }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Only a view: the text must outlive the reader.
    std::string_view text_;
    std::size_t position_ = 0;
};

// "dd.MM.yyyy H:mm:ss" read as UTC; nothing for a text of another shape or an impossible date.
std::optional<std::int64_t> UnixSecondsOf(std::string_view text) {
    DateTextReader reader(text);
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The && chain reads strictly left to right and stops at the first mismatch; AtEnd refuses
    // trailing characters.
    const bool shaped = reader.Number(2, 2, day) && reader.Char('.') && reader.Number(2, 2, month) &&
                        reader.Char('.') && reader.Number(4, 4, year) && reader.Char(' ') &&
                        reader.Number(1, 2, hour) && reader.Char(':') && reader.Number(2, 2, minute) &&
                        reader.Char(':') && reader.Number(2, 2, second) && reader.AtEnd();
    // Month and day ranges are left to the calendar check below. Year 0 is refused here because
    // the calendar type accepts it.
    if (!shaped || year < 1 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const date::year_month_day calendarDate{date::year{year}, date::month{static_cast<unsigned>(month)},
                                            date::day{static_cast<unsigned>(day)}};
    // Catches month 13 as well as 31.04 or 29.02 outside a leap year.
    if (!calendarDate.ok()) {
        return std::nullopt;
    }
    // For "05.03.2024 7:00:00": 19787 days * 86400 + 7 * 3600 = 1709622000.
    const auto instant = date::sys_days{calendarDate} + std::chrono::hours{hour} +
                         std::chrono::minutes{minute} + std::chrono::seconds{second};
    return std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()).count();
}

json::Value Write(const DateTimeConfig& value) {
    return json::Value(value.TimeText());
}

void Read(const json::Value& document, DateTimeConfig& value) {
    if (document.IsNull()) {
        return;
    }
    if (!document.IsString()) {
        value.LogErrorWithParameterName("Invalid time format: " + json::Dump(document) +
                                        " is no date text; the date keeps its value");
        return;
    }
    value.SetTimeText(document.AsString());
}

}  // namespace

void DateTimeConfig::SetTimeText(std::string text) {
    // Parsing must come before the move, which leaves the parameter's text unspecified.
    time_ = ParseTimeString(text);
    timeText_ = std::move(text);
}

std::int64_t DateTimeConfig::ParseTimeString(std::string_view time) const {
    if (const std::optional<std::int64_t> seconds = UnixSecondsOf(time)) {
        return *seconds;
    }
    LogErrorWithParameterName("Invalid time format: " + std::string(time));
    // The same number as a valid epoch text, so the result alone does not tell a caller that
    // parsing failed.
    return 0;
}

void DateTimeConfig::LogErrorWithParameterName(std::string_view message) const {
    if (configParameterName_ && !configParameterName_->empty()) {
        DateTimeConfigLog().Error("{}Config parameter '{}'. {}",
                                  platform::json::DocumentScope::CurrentPrefix(), *configParameterName_,
                                  message);
    } else {
        DateTimeConfigLog().Error("{}{}", platform::json::DocumentScope::CurrentPrefix(), message);
    }
}

const json::JsonConverter& DateTimeConfig::Converter() {
    static const json::JsonConverter converter = json::MakeConverter<DateTimeConfig>(&Write, &Read);
    return converter;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::DateTimeConfig)
