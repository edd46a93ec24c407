#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/testing/DriverError.h"
#include "platform/ui/Color.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::testing {

namespace detail {

inline void PrintValue(std::ostream& out, const std::string& value) {
    out << '"' << value << '"';
}
inline void PrintValue(std::ostream& out, bool value) {
    out << (value ? "true" : "false");
}
inline void PrintValue(std::ostream& out, const ui::Color& color) {
    out << "Color(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}
// Objects print as their path.
void PrintValue(std::ostream& out, engine::GameObject* object);
template <typename T>
void PrintValue(std::ostream& out, const T& value) {
    if constexpr (requires { out << value; }) {
        out << value;
    } else {
        out << "(value)";
    }
}

}  // namespace detail

// A value the driver read from the scenes, or why it could not: the object is missing, or it
// lacks the component the read needs.
//
// There is deliberately no conversion to bool: for Result<bool> it would read as "found" where a
// test means "true". Compare with the value instead, `EXPECT_EQ(driver.IsActive(path), true)`;
// the comparison fails when there is no value, and gtest prints the reason through operator<<.
template <typename T>
class Result {
public:
    static Result Of(T value) {
        Result result;
        result.value_.emplace(std::move(value));
        return result;
    }
    static Result Failure(std::string error) {
        Result result;
        result.error_ = std::move(error);
        return result;
    }

    bool HasValue() const { return value_.has_value(); }
    // Throws DriverError with the reason when there is no value.
    const T& Value() const {
        if (!value_) {
            throw DriverError(error_);
        }
        return *value_;
    }
    // Empty when there is a value.
    const std::string& Error() const { return error_; }

    friend bool operator==(const Result& result, const T& expected) {
        return result.value_.has_value() && *result.value_ == expected;
    }

    friend std::ostream& operator<<(std::ostream& out, const Result& result) {
        if (!result.value_) {
            return out << "(no value: " << result.error_ << ')';
        }
        detail::PrintValue(out, *result.value_);
        return out;
    }

private:
    Result() = default;

    std::optional<T> value_;
    std::string error_;
};

}  // namespace tobrins::platform::testing
