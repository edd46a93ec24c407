#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/ReflectFwd.h"

namespace tobrins::platform::json {

// A JSON document in memory, for editing and stripping members before writing, and the form
// every read and write passes through. Objects keep their members in document order.
//
// Integers are exact at any length: one that fits a signed 64-bit integer is an Int, any other
// is a BigInt holding its decimal text. Reals are doubles.
//
// Member lookup is linear (documents are read front to back, not searched); Find gives the
// last member of a key, so a repeated key behaves as if the last one replaced the others.
class Value {
public:
    enum class Kind { Null, Bool, Int, BigInt, Double, String, Array, Object };
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Object = std::vector<Member>;

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}                                   // NOLINT(google-explicit-constructor)
    Value(bool value) noexcept : data_(value) {}                        // NOLINT(google-explicit-constructor)
    Value(std::int32_t value) noexcept : data_(std::int64_t{value}) {}  // NOLINT(google-explicit-constructor)
    Value(std::int64_t value) noexcept : data_(value) {}                // NOLINT(google-explicit-constructor)
    Value(std::uint32_t value) noexcept
        : data_(std::int64_t{value}) {}                            // NOLINT(google-explicit-constructor)
    Value(std::uint64_t value);                                    // NOLINT(google-explicit-constructor)
    Value(double value) noexcept : data_(value) {}                 // NOLINT(google-explicit-constructor)
    Value(const char* text) : data_(std::string(text)) {}          // NOLINT(google-explicit-constructor)
    Value(std::string text) noexcept : data_(std::move(text)) {}   // NOLINT(google-explicit-constructor)
    Value(std::string_view text) : data_(std::string(text)) {}     // NOLINT(google-explicit-constructor)
    Value(const numeric::BigInteger& value);                       // NOLINT(google-explicit-constructor)
    Value(Array items) noexcept : data_(std::move(items)) {}       // NOLINT(google-explicit-constructor)
    Value(Object members) noexcept : data_(std::move(members)) {}  // NOLINT(google-explicit-constructor)

    static Value MakeArray() { return Value(Array{}); }
    static Value MakeObject() { return Value(Object{}); }
    // An integer from its decimal text ("-" and digits only, as JSON writes it); throws
    // JsonError for anything else.
    static Value IntegerFromText(std::string_view digits);

    Kind GetKind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::BigInt; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Double; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Typed access; each throws JsonError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInt64() const;              // an Int only
    numeric::BigInteger AsBigInteger() const;  // Int or BigInt
    double AsDouble() const;                   // any number (a BigInt rounded)
    const std::string& AsString() const;
    // A number's text as it is written.
    std::string NumberText() const;

    // Arrays: the elements. Objects: the members. Pushing to or indexing a null value by key
    // first makes it an empty array or object, so documents can be built up from nothing.
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();
    void Push(Value item);
    // Elements of an array or members of an object; 0 otherwise.
    std::size_t Size() const;
    const Value& operator[](std::size_t index) const;
    Value& operator[](std::size_t index);

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The member's value, added as null when missing.
    Value& operator[](std::string_view key);
    // Replaces the member's value, or adds the member at the end.
    void Set(std::string_view key, Value value);
    // Adds a member at the end without looking for an existing one; for writers that know
    // their keys are distinct.
    void Append(std::string key, Value value);
    // Removes every member of the key; false when there was none.
    bool Erase(std::string_view key);

    friend bool operator==(const Value& left, const Value& right);

private:
    struct BigText {
        std::string digits;
        friend bool operator==(const BigText&, const BigText&) = default;
    };

    explicit Value(BigText text) : data_(std::move(text)) {}

    std::variant<std::monostate, bool, std::int64_t, BigText, double, std::string, Array, Object> data_;
};

std::string_view ToString(Value::Kind kind);

}  // namespace tobrins::platform::json

// Lets a JSON document itself be a member of a registered type (a field map).
template <>
struct tobrins::platform::reflect::OpaqueTraits<tobrins::platform::json::Value> {
    static constexpr const char* name = "JsonValue";
};
