/*
 * Implements conversion into, typed access to and editing of a document node held in one variant.
 * Integers are kept in one form, 64-bit if they fit and decimal text if not, and equality and the
 * readers rely on that. Mutable access turns null into the container asked for, which Push, Set,
 * Append and lookup by key build on; const access leaves null alone and throws. Arrays and objects
 * are vectors, so adding or removing entries can invalidate pointers and references handed out
 * earlier.
 */
#include "platform/json/Value.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/json/JsonError.h"
#include "platform/json/JsonPrinter.h"

namespace tobrins::platform::json {

namespace {

// Returned rather than thrown, so the throw stands in each caller and the compiler sees that its
// path ends there.
JsonError WrongKind(Value::Kind actual, std::string_view wanted) {
    return JsonError("expected " + std::string(wanted) + " but the value is " +
                     std::string(ToString(actual)));
}

// Accepts an optional minus and at least one digit: -12 and 007 pass, while an empty text, a lone
// minus and +5 do not.
bool IsIntegerText(std::string_view text) {
    const std::size_t digits = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (text.size() == digits) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Value::Value(std::uint64_t value) {
    // 9223372036854775807 is the largest value kept as an Int; 9223372036854775808 becomes text,
    // since the cast would turn it negative.
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        data_ = static_cast<std::int64_t>(value);
    } else {
        data_ = BigText{std::to_string(value)};
    }
}

Value::Value(const numeric::BigInteger& value) {
    if (value.FitsInt64()) {
        data_ = value.ToInt64();
    } else {
        data_ = BigText{value.ToString()};
    }
}

Value Value::IntegerFromText(std::string_view digits) {
    if (!IsIntegerText(digits)) {
        throw JsonError("not an integer: '" + std::string(digits) + "'");
    }
    std::int64_t small = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), small);
    // Leading zeros do not matter here: 007 becomes the Int 7 and -0 becomes 0. With the syntax
    // already checked, only a number outside the 64-bit range gets past this.
    if (error == std::errc() && end == digits.data() + digits.size()) {
        return Value(small);
    }
    // Normalise leading zeros away so equal numbers compare equal.
    std::string text(digits);
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    // A non-zero digit is sure to be found, as a text of zeros alone has been returned as 0 above.
    // For -0009223372036854775809 sign is 1 and firstNonZero is 4, so three characters go and
    // -9223372036854775809 stays.
    const std::size_t firstNonZero = text.find_first_not_of('0', sign);
    text.erase(sign, firstNonZero - sign);
    return Value(BigText{std::move(text)});
}

bool Value::AsBool() const {
    if (const bool* value = std::get_if<bool>(&data_)) {
        return *value;
    }
    throw WrongKind(GetKind(), "a bool");
}

// Refuses a real even when it is whole, such as 3.0, and a BigInt, which by construction lies
// outside the 64-bit range.
std::int64_t Value::AsInt64() const {
    if (const std::int64_t* value = std::get_if<std::int64_t>(&data_)) {
        return *value;
    }
    throw WrongKind(GetKind(), "a 64-bit integer");
}

numeric::BigInteger Value::AsBigInteger() const {
    if (const std::int64_t* value = std::get_if<std::int64_t>(&data_)) {
        return numeric::BigInteger(*value);
    }
    if (const BigText* text = std::get_if<BigText>(&data_)) {
        return numeric::BigInteger::Parse(text->digits);
    }
    throw WrongKind(GetKind(), "an integer");
}

double Value::AsDouble() const {
    switch (GetKind()) {
        case Kind::Int:
            // A double holds every whole number exactly only up to 2^53, so 9007199254740993 comes
            // back as 9007199254740992.
            return static_cast<double>(std::get<std::int64_t>(data_));
        case Kind::BigInt:
            return numeric::BigInteger::Parse(std::get<BigText>(data_).digits).ToDouble();
        case Kind::Double:
            return std::get<double>(data_);
        default:
            throw WrongKind(GetKind(), "a number");
    }
}

const std::string& Value::AsString() const {
    if (const std::string* text = std::get_if<std::string>(&data_)) {
        return *text;
    }
    throw WrongKind(GetKind(), "a string");
}

std::string Value::NumberText() const {
    switch (GetKind()) {
        case Kind::Int:
            return std::to_string(std::get<std::int64_t>(data_));
        case Kind::BigInt:
            return std::get<BigText>(data_).digits;
        case Kind::Double: {
            std::string text;
            JsonPrinter::AppendNumber(text, std::get<double>(data_));
            return text;
        }
        default:
            throw WrongKind(GetKind(), "a number");
    }
}

const Value::Array& Value::Items() const {
    if (const Array* items = std::get_if<Array>(&data_)) {
        return *items;
    }
    throw WrongKind(GetKind(), "an array");
}

Value::Array& Value::Items() {
    if (IsNull()) {
        data_ = Array{};
    }
    if (Array* items = std::get_if<Array>(&data_)) {
        return *items;
    }
    throw WrongKind(GetKind(), "an array");
}

const Value::Object& Value::Members() const {
    if (const Object* members = std::get_if<Object>(&data_)) {
        return *members;
    }
    throw WrongKind(GetKind(), "an object");
}

Value::Object& Value::Members() {
    if (IsNull()) {
        data_ = Object{};
    }
    if (Object* members = std::get_if<Object>(&data_)) {
        return *members;
    }
    throw WrongKind(GetKind(), "an object");
}

void Value::Push(Value item) {
    Items().push_back(std::move(item));
}

std::size_t Value::Size() const {
    if (const Array* items = std::get_if<Array>(&data_)) {
        return items->size();
    }
    if (const Object* members = std::get_if<Object>(&data_)) {
        return members->size();
    }
    return 0;
}

const Value& Value::operator[](std::size_t index) const {
    const Array& items = Items();
    if (index >= items.size()) {
        throw JsonError("index " + std::to_string(index) + " is past the end of an array of " +
                        std::to_string(items.size()));
    }
    return items[index];
}

Value& Value::operator[](std::size_t index) {
    // On a null value this makes an empty array first, so the index check throws but the value
    // stays an array.
    Array& items = Items();
    if (index >= items.size()) {
        throw JsonError("index " + std::to_string(index) + " is past the end of an array of " +
                        std::to_string(items.size()));
    }
    return items[index];
}

// A value that is not an object has no members to search and gives nullptr instead of throwing.
const Value* Value::Find(std::string_view key) const {
    const Object* members = std::get_if<Object>(&data_);
    if (members == nullptr) {
        return nullptr;
    }
    for (auto member = members->rbegin(); member != members->rend(); ++member) {
        if (member->first == key) {
            return &member->second;
        }
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Value::operator[](std::string_view key) {
    // Called before the search so that null turns into an object and other kinds throw; Find alone
    // would report both as a missing key.
    Object& members = Members();
    if (Value* found = Find(key)) {
        return *found;
    }
    members.emplace_back(std::string(key), Value());
    return members.back().second;
}

// With a repeated key only the last member changes: setting a to 3 in a=1, a=2 leaves a=1, a=3.
void Value::Set(std::string_view key, Value value) {
    (*this)[key] = std::move(value);
}

void Value::Append(std::string key, Value value) {
    Members().emplace_back(std::move(key), std::move(value));
}

bool Value::Erase(std::string_view key) {
    Object* members = std::get_if<Object>(&data_);
    if (members == nullptr) {
        return false;
    }
    const auto removed = std::remove_if(members->begin(), members->end(),
                                        [&](const Member& member) { return member.first == key; });
    // Worked out before the erase below, which invalidates the iterator.
    const bool any = removed != members->end();
    members->erase(removed, members->end());
    return any;
}

// Compares kind and content: the Int 1 differs from the real 1.0, and objects with the same
// members in another order are unequal.
bool operator==(const Value& left, const Value& right) {
    return left.data_ == right.data_;
}

std::string_view ToString(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Bool:
            return "a bool";
        case Value::Kind::Int:
        case Value::Kind::BigInt:
            return "an integer";
        case Value::Kind::Double:
            return "a real number";
        case Value::Kind::String:
            return "a string";
        case Value::Kind::Array:
            return "an array";
        case Value::Kind::Object:
            return "an object";
    }
    return "unknown";
}

}  // namespace tobrins::platform::json
