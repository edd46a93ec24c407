#pragma once

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetTraits.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/json/JsonAttributes.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::platform::assets {

// A reference to one asset of type T by its key, loaded only when asked. In a document it is the
// asset key as text (null or "" for none).
//
// Copies are the same reference: a document's objects share references the way its authors wired
// them, so an asset loaded through one copy is held, and released, for all of them.
template <typename T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key)
        : state_(key.empty() ? nullptr : std::make_shared<State>(State{std::move(key), {}})) {}

    const std::string& RuntimeKey() const {
        static const std::string none;
        return state_ == nullptr ? none : state_->key;
    }
    bool HasKey() const { return state_ != nullptr; }
    // The key names an asset of the current loader's catalogue that loads as T.
    bool RuntimeKeyIsValid() const {
        return state_ != nullptr && AssetLoader::Current().template IsLocated<T>(state_->key);
    }

    // A load through this reference is under way or holds the asset.
    bool IsValid() const { return state_ != nullptr && state_->handle.IsValid(); }
    AsyncOperationHandle<T> OperationHandle() const {
        return state_ == nullptr ? AsyncOperationHandle<T>{} : state_->handle;
    }
    // The loaded asset; empty until the load succeeded and after release.
    std::shared_ptr<T> Asset() const { return state_ == nullptr ? nullptr : state_->handle.Result(); }

    // Starts loading through the current loader. While an earlier load through this reference
    // holds the asset, that load's handle is returned, so the reference never counts twice.
    // Without a key the handle has failed already.
    AsyncOperationHandle<T> LoadAssetAsync() const {
        if (state_ == nullptr) {
            auto failed = AsyncOperationHandle<T>::Pending();
            failed.Fail(std::make_exception_ptr(InvalidKeyError(fmt::format(
                "An asset reference to a {} without a key was loaded", AssetTraits<T>::TypeName()))));
            return failed;
        }
        if (!state_->handle.IsValid()) {
            state_->handle = AssetLoader::Current().template LoadAssetAsync<T>(state_->key);
        }
        return state_->handle;
    }

    // Lets go of what the load through this reference holds; nothing when nothing is held.
    void ReleaseAsset() const {
        if (state_ == nullptr || !state_->handle.IsValid()) {
            return;
        }
        auto handle = std::exchange(state_->handle, AsyncOperationHandle<T>{});
        handle.Release();
    }

    // The same reference (not merely the same key).
    bool SameAs(const AssetReference& other) const { return state_ == other.state_; }

    static void Describe(reflect::TypeBuilder<AssetReference>& type) {
        type.Name(fmt::format("AssetReference<{}>", AssetTraits<T>::TypeName()))
            .TypeAttribute(json::MakeConverter<AssetReference>(
                [](const AssetReference& reference) {
                    return reference.HasKey() ? json::Value(reference.RuntimeKey()) : json::Value();
                },
                [](const json::Value& value, AssetReference& reference) {
                    if (value.IsNull()) {
                        reference = AssetReference();
                    } else if (value.IsString()) {
                        reference = AssetReference(value.AsString());
                    } else {
                        log::Logger::Warning(
                            "Assets> A reference to a {} is not an asset key; it is left empty",
                            AssetTraits<T>::TypeName());
                        reference = AssetReference();
                    }
                }));
    }

private:
    struct State {
        std::string key;
        AsyncOperationHandle<T> handle;
    };

    std::shared_ptr<State> state_;
};

}  // namespace tobrins::platform::assets
