#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "common/IContentLoad.h"
#include "common/TypeNames.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// One load of a pack asset through its reference, with an optional callback that gets the asset
// (or nothing, when the load failed) as soon as the load is over.
template <typename T>
class ContentLoad final : public IContentLoad {
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;

    explicit ContentLoad(platform::assets::AssetReference<T> reference, Callback onLoaded = {})
        : reference_(std::move(reference)), handle_(reference_.LoadAssetAsync()) {
        watcher_ = Watch(handle_, std::move(onLoaded));
    }
    ContentLoad(const ContentLoad&) = delete;
    ContentLoad& operator=(const ContentLoad&) = delete;

    bool IsDone() const override { return handle_.IsDone(); }
    bool Failed() const override {
        return handle_.Status() == platform::assets::AsyncOperationStatus::Failed;
    }

    // The asset. Never waits: while the load runs, or after the asset was released, an error is
    // logged and the result is empty. A failed load throws.
    std::shared_ptr<T> Result() const {
        if (!handle_.IsValid()) {
            platform::log::Logger::Error("Addressables> {} is not loaded", TypeName());
            return nullptr;
        }
        if (!handle_.IsDone()) {
            platform::log::Logger::Error("Addressables> {} was asked for before it finished loading",
                                         TypeName());
            return nullptr;
        }
        if (Failed()) {
            throw std::runtime_error(fmt::format("Loading failed. Type: {}", TypeName()));
        }
        return handle_.Result();
    }

    platform::task::Task<> Completion() const override { return Settled(handle_); }

    std::string AssetTypeName() const override { return TypeName(); }
    static std::string TypeName() { return common::TypeNames::ShortName(typeid(T)); }

private:
    static platform::task::Task<> Settled(platform::assets::AsyncOperationHandle<T> handle) {
        try {
            co_await handle.Completion();
        } catch (...) {
        }
    }

    static platform::task::Task<> Watch(platform::assets::AsyncOperationHandle<T> handle, Callback onLoaded) {
        std::shared_ptr<T> asset;
        try {
            asset = co_await handle.Completion();
        } catch (...) {
        }
        if (onLoaded) {
            onLoaded(std::move(asset));
        }
    }

    platform::assets::AssetReference<T> reference_;
    platform::assets::AsyncOperationHandle<T> handle_;
    platform::task::Task<> watcher_;
};

}  // namespace tobrins::common
