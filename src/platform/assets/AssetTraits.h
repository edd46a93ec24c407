#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/json/Json.h"

namespace tobrins::platform::assets {

// A document asset: a JSON object read into T through T's member registry. References inside it
// are asset keys. After reading, T is named after its file and, when it has OnAssetLoaded, that
// runs, so derived tables are complete before anyone reads the asset.
template <typename T>
std::shared_ptr<T> ReadJsonAsset(const AssetSource& source) {
    static_assert(std::is_default_constructible_v<T>, "a document asset is made from nothing, then filled");
    json::Value document;
    try {
        document = json::Parse(source.Text());
    } catch (const std::exception& error) {
        throw AssetLoadError(fmt::format("The asset \"{}\" ({}) is no valid JSON: {}", source.Key(),
                                         source.Entry().file.string(), error.what()));
    }
    if (!document.IsObject()) {
        throw AssetLoadError(fmt::format("The asset \"{}\" ({}) is not a JSON object", source.Key(),
                                         source.Entry().file.string()));
    }
    auto asset = std::make_shared<T>();
    {
        const AssetSource::Scope scope(source);
        try {
            json::PopulateObject(document, *asset);
        } catch (const AssetLoadError&) {
            throw;
        } catch (const std::exception& error) {
            throw AssetLoadError(fmt::format("The asset \"{}\" ({}) cannot be read: {}", source.Key(),
                                             source.Entry().file.string(), error.what()));
        }
    }
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        asset->Name = source.Name();
    }
    if constexpr (requires(T & loaded) { loaded.OnAssetLoaded(); }) {
        asset->OnAssetLoaded();
    }
    return asset;
}

// What the loader needs to know of an asset type: the type name the catalogue gives it, which
// catalogue types it accepts, and how to make it from its file. By default T says so itself:
// `static constexpr std::string_view AssetTypeName`, optionally `static bool AcceptsAssetType(type)`
// (a base class that loads any of its derived documents) and `static std::shared_ptr<T>
// ReadAsset(const AssetSource&)` (anything but a JSON document).
template <typename T>
struct AssetTraits {
    static std::string_view TypeName() { return T::AssetTypeName; }

    static bool Accepts(std::string_view catalogueType) {
        if constexpr (requires {
                          { T::AcceptsAssetType(catalogueType) } -> std::convertible_to<bool>;
                      }) {
            return T::AcceptsAssetType(catalogueType);
        } else {
            return catalogueType == TypeName();
        }
    }

    static std::shared_ptr<T> Read(const AssetSource& source) {
        if constexpr (requires {
                          { T::ReadAsset(source) } -> std::convertible_to<std::shared_ptr<T>>;
                      }) {
            return T::ReadAsset(source);
        } else {
            return ReadJsonAsset<T>(source);
        }
    }
};

// A PNG image. The sprite's key is its asset key, which the drawing backend looks the picture up
// by; its size comes from the image, its border and pixels per unit from the entry's settings
// ("border": [left, bottom, right, top], "pixelsPerUnit").
template <>
struct AssetTraits<Sprite> {
    static std::string_view TypeName() { return "Sprite"; }
    static bool Accepts(std::string_view catalogueType) { return catalogueType == TypeName(); }
    static std::shared_ptr<Sprite> Read(const AssetSource& source);
};

}  // namespace tobrins::platform::assets
