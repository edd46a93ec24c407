#pragma once

#include <memory>
#include <utility>

#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// A plain value member that announces every assignment, also one that repeats the value. It reads
// and compares like the value itself and is saved as the bare value, so a record keeps its
// member syntax and file form while its watchers hear of each change.
template <typename T>
class ObservedValue {
public:
    ObservedValue() = default;
    explicit ObservedValue(T value) : value_(std::move(value)) {}
    ObservedValue(const ObservedValue&) = delete;
    // The moved-from value keeps its value and gets a fresh stream, without the watchers.
    ObservedValue(ObservedValue&& other)
        : value_(other.value_),
          changed_(std::exchange(other.changed_, std::make_unique<platform::reactive::Subject<T>>())) {}
    ObservedValue& operator=(const ObservedValue& other) { return *this = other.value_; }

    ObservedValue& operator=(T value) {
        value_ = std::move(value);
        changed_->OnNext(value_);
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): reads as the value
    const T& Get() const { return value_; }

    // The new value after each assignment.
    platform::reactive::Observable<T> Changed() const { return changed_->AsObservable(); }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ObservedValue>& type) {
        type.Name("ObservedValue")
            .TypeAttribute(platform::json::MakeConverter<ObservedValue>(
                [](const ObservedValue& value) { return platform::json::ToDom(value.value_); },
                [](const platform::json::Value& json, ObservedValue& value) {
                    T read = value.value_;
                    platform::json::PopulateObject(json, read);
                    value = std::move(read);
                }));
    }

private:
    T value_{};
    std::unique_ptr<platform::reactive::Subject<T>> changed_ =
        std::make_unique<platform::reactive::Subject<T>>();
};

}  // namespace tobrins::userdata
