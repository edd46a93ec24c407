#pragma once

#include <utility>

namespace tobrins::platform::reflect {

class ValueType;

// Owns one value of an erased type, made by ValueType::New(). Readers use it for temporaries:
// an element being read before it goes into its list, a property value between get and set.
class Box {
public:
    Box() = default;
    Box(void* value, const ValueType* type) : value_(value), type_(type) {}
    ~Box() { Reset(); }
    Box(Box&& other) noexcept
        : value_(std::exchange(other.value_, nullptr)), type_(std::exchange(other.type_, nullptr)) {}
    Box& operator=(Box&& other) noexcept {
        if (this != &other) {
            Reset();
            value_ = std::exchange(other.value_, nullptr);
            type_ = std::exchange(other.type_, nullptr);
        }
        return *this;
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    void* Get() const { return value_; }
    const ValueType* Type() const { return type_; }
    explicit operator bool() const { return value_ != nullptr; }

private:
    void Reset();

    void* value_ = nullptr;
    const ValueType* type_ = nullptr;
};

}  // namespace tobrins::platform::reflect
