/*
 * Loads the configured text assets by key, one after another, and records the name each load gives
 * in a registry the caller owns. Fonts and materials are filed under a case-folded hash of that
 * name, and the loader can be replaced through the constructor.
 */
#include "common/TobrinTextSettings.h"

#include <stdexcept>
#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

// A known key serves as its own asset name. An unknown one gives a failed task rather than a throw
// here, so the error surfaces at the co_await.
platform::task::Task<std::string> LoadFromCatalogue(const std::string& key) {
    if (platform::assets::AssetLoader::Current().Catalogue().Find(key) == nullptr) {
        return platform::task::Task<std::string>::FromException(
            std::make_exception_ptr(std::runtime_error("the content has no text asset " + key)));
    }
    return platform::task::Task<std::string>::FromResult(key);
}

}  // namespace

// The registry is held by reference, so it must outlive this object.
TobrinTextSettings::TobrinTextSettings(TextRendererRegistry& registry, AssetLoad load)
    : registry_(registry), load_(load ? std::move(load) : AssetLoad(&LoadFromCatalogue)) {}

platform::task::Task<> TobrinTextSettings::LoadAddressableResources() {
    // A version mismatch is logged and loading still goes on.
    if (Version != ExpectedVersion) {
        platform::log::Logger::Error("TextSettings> The text package has the unexpected version {} (expected {})",
                                     Version, ExpectedVersion);
    }
    if (!DefaultSpriteSheet.empty()) {
        registry_.SetDefaultSpriteSheet(co_await load_(DefaultSpriteSheet));
    }
    // A failing load ends the coroutine here, and entries registered before it stay.
    for (const std::string& key : FontMaterials) {
        std::string name = co_await load_(key);
        const std::int32_t hash = GetHashCode(name);
        // The first name under a hash is kept, and names differing just in ASCII case share one.
        if (!registry_.HasMaterial(hash)) {
            registry_.AddMaterial(hash, std::move(name));
        }
    }
    for (const std::string& key : FontAssets) {
        std::string name = co_await load_(key);
        const std::int32_t hash = GetHashCode(name);
        if (!registry_.HasFont(hash)) {
            registry_.AddFont(hash, std::move(name));
        }
    }
}

// "Ab" runs as 0 × 33 XOR 65 = 65, then 65 × 33 = 2145 XOR 66 = 2083.
std::int32_t TobrinTextSettings::GetHashCode(std::string_view name) {
    std::uint32_t hash = 0;
    for (const char character : name) {
        // Going through unsigned char keeps bytes above 127 from being sign-extended into the
        // hash.
        auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(character));
        if (code >= 'a' && code <= 'z') {
            code = static_cast<std::uint16_t>(code - ('a' - 'A'));
        }
        hash = (hash * 33u) ^ code;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace tobrins::common
