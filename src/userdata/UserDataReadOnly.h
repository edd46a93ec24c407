#pragma once

#include <cxxabi.h>

#include <concepts>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/json/Json.h"

namespace tobrins::userdata {

// The base of every record's read-only view (`X::ReadOnly`): getters only, forwarding to Data() or
// computing from it. A view holds its record alive, so a view copied before a load still shows the
// record it was made over, while the proxy's ReadOnly() shows the new one. Views are values: two
// are equal when they are of one view class and wrap equal records (the record's operator==, or
// the same object for records without one).
//
//     class PersistentData::ReadOnly : public UserDataReadOnly<PersistentData> {
//     public:
//         using UserDataReadOnly::UserDataReadOnly;
//         std::int32_t Level() const { return Data().Level; }
//     };
template <typename TData>
class UserDataReadOnly {
public:
    using DataType = TData;

    explicit UserDataReadOnly(std::shared_ptr<const TData> data) : data_(std::move(data)) {}
    virtual ~UserDataReadOnly() = default;
    UserDataReadOnly(const UserDataReadOnly&) = default;
    UserDataReadOnly(UserDataReadOnly&&) noexcept = default;
    UserDataReadOnly& operator=(const UserDataReadOnly&) = default;
    UserDataReadOnly& operator=(UserDataReadOnly&&) noexcept = default;

    const TData& Data() const { return *data_; }

    friend bool operator==(const UserDataReadOnly& left, const UserDataReadOnly& right) {
        if (typeid(left) != typeid(right)) {
            return false;
        }
        if constexpr (std::equality_comparable<TData>) {
            return left.data_ == right.data_ || *left.data_ == *right.data_;
        } else {
            return left.data_ == right.data_;
        }
    }

    // The view's class and the record's members, for logs:
    // "tobrins::userdata::PersistentData::ReadOnly {"Level":3,...}".
    std::string ToString() const {
        return DemangledName(typeid(*this)) + " " + platform::json::ToJson(*data_);
    }

private:
    static std::string DemangledName(const std::type_info& type) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(type.name());
    }

    std::shared_ptr<const TData> data_;
};

namespace detail {

template <typename TData>
struct ReadOnlyViewOf {
    using Type = TData;
};

template <typename TData>
requires requires {
    typename TData::ReadOnly;
}
struct ReadOnlyViewOf<TData> {
    using Type = typename TData::ReadOnly;
};

}  // namespace detail

// A record's view class: its nested ReadOnly, or the record itself (seen const) for a record
// without one.
template <typename TData>
using ReadOnlyViewOf = typename detail::ReadOnlyViewOf<TData>::Type;

}  // namespace tobrins::userdata
