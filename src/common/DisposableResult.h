#pragma once

#include <memory>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::common {

// Owns one reference to a loaded asset until disposed; a caller that keeps using the asset
// keeps the result undisposed.
template <typename T>
class DisposableResult : public platform::reactive::IDisposable {
public:
    explicit DisposableResult(platform::assets::AsyncOperationHandle<T> handle) : handle_(std::move(handle)) {}

    std::shared_ptr<T> Result() const { return handle_.Result(); }

    void Dispose() override {
        if (handle_.IsValid()) {
            handle_.Release();
        }
    }

private:
    platform::assets::AsyncOperationHandle<T> handle_;
};

}  // namespace tobrins::common
