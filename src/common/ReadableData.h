#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace tobrins::common {

enum class JsonFormatting {
    // On one line, without spaces.
    None = 0,
    // One member per line, indented by two spaces.
    Indented = 1,
};

// A small record of named values for log lines that prints itself as JSON, members in the order
// they were first set.
class ReadableData {
public:
    using Value = nlohmann::ordered_json;

    explicit ReadableData(JsonFormatting formatting) : formatting_(formatting) {}
    ReadableData(JsonFormatting formatting,
                 std::initializer_list<std::pair<const std::string, Value>> entries);

    JsonFormatting Formatting() const { return formatting_; }

    // The value under the key; a new key gets a null value at the end of the order.
    Value& operator[](const std::string& key) { return data_[key]; }
    bool Contains(const std::string& key) const { return data_.contains(key); }
    std::size_t Count() const { return data_.size(); }

    // Never throws: a value that cannot be written (such as text that is not UTF-8) gives
    // "[Json error. <message>]" instead, so that a log line never fails.
    std::string ToString() const;

private:
    JsonFormatting formatting_;
    Value data_ = Value::object();
};

}  // namespace tobrins::common
