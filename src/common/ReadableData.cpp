/*
 * Fills the record from a list and writes it as JSON text.
 */
#include "common/ReadableData.h"

#include <exception>

namespace tobrins::common {

ReadableData::ReadableData(JsonFormatting formatting,
                           std::initializer_list<std::pair<const std::string, Value>> entries)
    : formatting_(formatting) {
    for (const auto& [key, value] : entries) {
        // When a key is listed twice, the later value wins but the member keeps its first place in
        // the order.
        data_[key] = value;
    }
}

std::string ReadableData::ToString() const {
    try {
        return formatting_ == JsonFormatting::Indented ? data_.dump(2) : data_.dump();
    } catch (const std::exception& error) {
        return std::string("[Json error. ") + error.what() + "]";
    }
}

}  // namespace tobrins::common
