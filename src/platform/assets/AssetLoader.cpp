/*
 * Holds the parts of the loader that do not depend on the asset type: choosing the current loader,
 * counting references in the cache, and finding and reading an entry's file. The templates in the
 * header call these from their posted loads and direct reads.
 */
#include "platform/assets/AssetLoader.h"

#include <optional>

#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::assets {
namespace {

std::filesystem::path& ContentRootSetting() {
    static std::filesystem::path root = "content";
    return root;
}

std::unique_ptr<AssetLoader>& DefaultLoader() {
    static std::unique_ptr<AssetLoader> loader;
    return loader;
}

AssetLoader*& InstalledLoader() {
    static AssetLoader* loader = nullptr;
    return loader;
}

}  // namespace

// The path is copied into both arguments because their evaluation order is unspecified; moving it
// could empty it before Load reads it.
AssetLoader::AssetLoader(std::filesystem::path contentRoot)
    : AssetLoader(contentRoot, AssetCatalogue::Load(contentRoot)) {}

AssetLoader::AssetLoader(std::filesystem::path contentRoot, AssetCatalogue catalogue)
    : root_(std::move(contentRoot)), catalogue_(std::move(catalogue)), cache_(std::make_shared<Cache>()) {}

AssetLoader::~AssetLoader() {
    // Another loader may have been installed since, and that one must stay current.
    if (InstalledLoader() == this) {
        InstalledLoader() = nullptr;
    }
}

void AssetLoader::SetContentRoot(std::filesystem::path directory) {
    ContentRootSetting() = std::move(directory);
    // Destroys the default loader with its cache, so its loads still pending fail through
    // LoaderGone, and references from Current to it end here. An installed loader is not touched.
    DefaultLoader().reset();
}

std::filesystem::path AssetLoader::ContentRoot() {
    return ContentRootSetting();
}

AssetLoader& AssetLoader::Current() {
    if (AssetLoader* installed = InstalledLoader(); installed != nullptr) {
        return *installed;
    }
    auto& loader = DefaultLoader();
    if (loader == nullptr) {
        loader = std::make_unique<AssetLoader>(ContentRootSetting());
    }
    return *loader;
}

void AssetLoader::SetCurrent(AssetLoader* loader) {
    InstalledLoader() = loader;
}

std::size_t AssetLoader::ReferenceCount(std::string_view key) const {
    std::size_t count = 0;
    for (const auto& [cacheKey, entry] : cache_->entries) {
        // The cache key also holds the type, so one key loaded as two types, with 2 and 1 handles,
        // counts 3.
        if (cacheKey.first == key) {
            count += entry.references;
        }
    }
    return count;
}

bool AssetLoader::IsLoaded(std::string_view key) const {
    for (const auto& [cacheKey, entry] : cache_->entries) {
        // The entry exists as soon as a load is requested, so a pending load has a reference but
        // no object yet.
        if (cacheKey.first == key && entry.object != nullptr) {
            return true;
        }
    }
    return false;
}

void AssetLoader::Cache::Release(const CacheKey& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        return;
    }
    if (--entry->second.references == 0) {
        // Drops only the cache's share of the object; whoever still holds a shared pointer keeps
        // it alive.
        entries.erase(entry);
    }
}

std::function<void()> AssetLoader::ReleaseAction(std::vector<CacheKey> keys) const {
    // A weak pointer lets a handle outlive the loader: its release then does nothing, and the
    // cache's lifetime still tells pending loads whether the loader exists.
    return [alive = std::weak_ptr<Cache>(cache_), keys = std::move(keys)] {
        if (const auto cache = alive.lock()) {
            for (const CacheKey& key : keys) {
                cache->Release(key);
            }
        }
    };
}

std::exception_ptr AssetLoader::LoaderGone(std::string_view what) {
    return std::make_exception_ptr(
        AssetLoadError(fmt::format("The asset loader went away before \"{}\" was loaded", what)));
}

const AssetEntry& AssetLoader::FindEntry(std::string_view key, int depth) const {
    // Direct reads start at depth 0 and each dependency adds 1, so depth 16 still loads and 17
    // throws. This ends a cycle such as A to B to A.
    if (depth > MaxReferenceDepth) {
        throw AssetLoadError(
            fmt::format("The asset \"{}\" is reached through more than {} direct references; the content "
                        "refers to itself",
                        key, MaxReferenceDepth));
    }
    if (key.empty()) {
        throw InvalidKeyError("An asset was asked for with an empty key");
    }
    const AssetEntry* entry = catalogue_.Find(key);
    if (entry == nullptr) {
        throw InvalidKeyError(fmt::format("No asset with the key \"{}\" is in the catalogue {}", key,
                                          catalogue_.Id().empty() ? root_.string() : catalogue_.Id()));
    }
    return *entry;
}

std::vector<std::uint8_t> AssetLoader::ReadFile(const AssetEntry& entry) const {
    const std::filesystem::path path = root_ / entry.file;
    std::optional<std::vector<std::uint8_t>> bytes = device::FileSystem::ReadAllBytes(path);
    if (!bytes.has_value()) {
        throw AssetLoadError(
            fmt::format("The file {} of the asset \"{}\" cannot be read", path.string(), entry.key));
    }
    // Without the move the bytes would be copied, since *bytes is not a plain local variable.
    return std::move(*bytes);
}

}  // namespace tobrins::platform::assets
