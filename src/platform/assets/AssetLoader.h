#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/AssetTraits.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::assets {

// Loads the content pack's assets by key or by label, through its catalogue.
//
// - Asynchronous: a load returns its handle at once and completes in a later step of the main
//   loop (MainLoopScheduler::Current()), with the asset or with an AssetLoadError. Nothing is read
//   on another thread.
// - Shared and counted: every handle counts one reference to its asset; loads of one key and type
//   share one object while any handle holds it. Releasing the last handle drops the object, and the
//   next load reads the file again.
// - Direct references inside a document (AssetDependency) are read with it and belong to it.
//
// The game uses the one current loader, built on first use from the content root the app sets;
// tests install their own with SetCurrent.
class AssetLoader {
public:
    // How deep direct references may nest; deeper is taken as content that refers to itself.
    static constexpr int MaxReferenceDepth = 16;

    // Reads the catalogue of the content root.
    explicit AssetLoader(std::filesystem::path contentRoot);
    AssetLoader(std::filesystem::path contentRoot, AssetCatalogue catalogue);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // The directory of the content pack (the app's --content). Setting it rebuilds the default
    // loader on its next use. Default: "content" in the working directory.
    static void SetContentRoot(std::filesystem::path directory);
    static std::filesystem::path ContentRoot();

    // The loader the game loads through: the one installed with SetCurrent, else the default one.
    static AssetLoader& Current();
    // Installs a loader (tests); nullptr goes back to the default. A loader that is destroyed
    // while current stops being current.
    static void SetCurrent(AssetLoader* loader);

    const std::filesystem::path& Root() const { return root_; }
    const AssetCatalogue& Catalogue() const { return catalogue_; }
    std::vector<AssetLocator> Locators() const { return {catalogue_.Locator()}; }

    // Whether the catalogue has an asset under the key that loads as T.
    template <typename T>
    bool IsLocated(std::string_view key) const {
        const AssetEntry* entry = catalogue_.Find(key);
        return entry != nullptr && AssetTraits<T>::Accepts(entry->type);
    }

    template <typename T>
    AsyncOperationHandle<T> LoadAssetAsync(std::string key) {
        const CacheKey cacheKey{key, std::type_index(typeid(T))};
        cache_->AddReference(cacheKey);
        auto handle = AsyncOperationHandle<T>::Pending(ReleaseAction({cacheKey}));
        task::MainLoopScheduler::Current().Post(
            [this, alive = std::weak_ptr<Cache>(cache_), handle, key = std::move(key)]() mutable {
                if (!handle.IsValid()) {
                    return;  // released before it completed
                }
                const auto cache = alive.lock();
                if (cache == nullptr) {
                    handle.Fail(LoaderGone(key));
                    return;
                }
                std::shared_ptr<T> asset;
                std::exception_ptr failure;
                try {
                    asset = Obtain<T>(*cache, key);
                } catch (...) {
                    failure = std::current_exception();
                }
                if (failure) {
                    handle.Fail(failure);
                } else {
                    handle.Succeed(std::move(asset));
                }
            });
        return handle;
    }

    // Every asset with the label that loads as T, in catalogue order; one handle holds them all.
    // A label without such assets fails the load.
    template <typename T>
    AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::string label) {
        using List = std::vector<std::shared_ptr<T>>;
        std::vector<CacheKey> keys;
        for (const AssetEntry* entry : catalogue_.WithLabel(label)) {
            if (AssetTraits<T>::Accepts(entry->type)) {
                keys.push_back(CacheKey{entry->key, std::type_index(typeid(T))});
                cache_->AddReference(keys.back());
            }
        }
        auto handle = AsyncOperationHandle<List>::Pending(ReleaseAction(keys));
        task::MainLoopScheduler::Current().Post(
            [this, alive = std::weak_ptr<Cache>(cache_), handle, keys, label = std::move(label)]() mutable {
                if (!handle.IsValid()) {
                    return;
                }
                const auto cache = alive.lock();
                if (cache == nullptr) {
                    handle.Fail(LoaderGone(label));
                    return;
                }
                auto assets = std::make_shared<List>();
                std::exception_ptr failure;
                try {
                    if (keys.empty()) {
                        throw InvalidKeyError(fmt::format("No asset of the type {} has the label \"{}\"",
                                                          AssetTraits<T>::TypeName(), label));
                    }
                    for (const CacheKey& key : keys) {
                        assets->push_back(Obtain<T>(*cache, key.first));
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
                if (failure) {
                    handle.Fail(failure);
                } else {
                    handle.Succeed(std::move(assets));
                }
            });
        return handle;
    }

    // Reads an asset now, outside the shared and counted loads: for the few documents that an
    // object is built with (a composition root's pack). Throws AssetLoadError.
    template <typename T>
    std::shared_ptr<T> ReadAsset(std::string_view key) const {
        return ReadAt<T>(key, 0);
    }

    // Handles that hold an asset of the key, over all types; for diagnostics and tests.
    std::size_t ReferenceCount(std::string_view key) const;
    // Whether an object of the key is held.
    bool IsLoaded(std::string_view key) const;

private:
    friend class AssetSource;

    using CacheKey = std::pair<std::string, std::type_index>;

    struct Cache {
        struct Entry {
            std::shared_ptr<void> object;
            std::size_t references = 0;
        };
        void AddReference(const CacheKey& key) { ++entries[key].references; }
        void Release(const CacheKey& key);
        std::map<CacheKey, Entry> entries;
    };

    std::function<void()> ReleaseAction(std::vector<CacheKey> keys) const;
    static std::exception_ptr LoaderGone(std::string_view what);

    template <typename T>
    std::shared_ptr<T> Obtain(Cache& cache, const std::string& key) const {
        const auto entry = cache.entries.find(CacheKey{key, std::type_index(typeid(T))});
        if (entry != cache.entries.end() && entry->second.object != nullptr) {
            return std::static_pointer_cast<T>(entry->second.object);
        }
        std::shared_ptr<T> asset = ReadAt<T>(key, 0);
        if (entry != cache.entries.end()) {
            entry->second.object = asset;
        }
        return asset;
    }

    template <typename T>
    std::shared_ptr<T> ReadAt(std::string_view key, int depth) const {
        const AssetEntry& entry = Locate(key, AssetTraits<T>::TypeName(), depth,
                                         [](std::string_view type) { return AssetTraits<T>::Accepts(type); });
        const AssetSource source(*this, entry, ReadFile(entry), depth);
        std::shared_ptr<T> asset = AssetTraits<T>::Read(source);
        if (asset == nullptr) {
            throw AssetLoadError(fmt::format("The asset \"{}\" ({}) gave no {}", entry.key,
                                             entry.file.string(), AssetTraits<T>::TypeName()));
        }
        return asset;
    }

    // The entry of the key, checked against the type; throws InvalidKeyError.
    template <typename Accepts>
    const AssetEntry& Locate(std::string_view key, std::string_view typeName, int depth,
                             Accepts accepts) const {
        const AssetEntry& entry = FindEntry(key, depth);
        if (!accepts(entry.type)) {
            throw InvalidKeyError(
                fmt::format("The asset \"{}\" is a {}, not a {}", entry.key, entry.type, typeName));
        }
        return entry;
    }
    const AssetEntry& FindEntry(std::string_view key, int depth) const;
    std::vector<std::uint8_t> ReadFile(const AssetEntry& entry) const;

    std::filesystem::path root_;
    AssetCatalogue catalogue_;
    std::shared_ptr<Cache> cache_;
};

template <typename T>
std::shared_ptr<T> AssetSource::ReadDependency(std::string_view key) const {
    return loader_.ReadAt<T>(key, depth_ + 1);
}

}  // namespace tobrins::platform::assets
