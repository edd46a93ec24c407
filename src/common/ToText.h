#pragma once

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace tobrins::common {

template <typename T>
concept StreamWritable = requires(std::ostream& out, const T& value) {
    out << value;
};

// The text of an item as log lines and joined lists show it: texts as they are, enumerations as
// their number, anything fmt can format through fmt, else through its stream output.
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else if constexpr (StreamWritable<T>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        static_assert(StreamWritable<T>, "ToText needs a type that fmt or a stream can write");
    }
}

}  // namespace tobrins::common
