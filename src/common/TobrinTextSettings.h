#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace tobrins::common {

// What the text renderer draws with besides its own font: a default sprite sheet and registries of
// extra fonts and font materials, each under the hash of its name.
class TextRendererRegistry {
public:
    const std::string& DefaultSpriteSheet() const { return defaultSpriteSheet_; }
    void SetDefaultSpriteSheet(std::string name) { defaultSpriteSheet_ = std::move(name); }
    bool HasMaterial(std::int32_t hash) const { return materials_.contains(hash); }
    void AddMaterial(std::int32_t hash, std::string name) { materials_.emplace(hash, std::move(name)); }
    bool HasFont(std::int32_t hash) const { return fonts_.contains(hash); }
    void AddFont(std::int32_t hash, std::string name) { fonts_.emplace(hash, std::move(name)); }
    std::size_t MaterialCount() const { return materials_.size(); }
    std::size_t FontCount() const { return fonts_.size(); }

private:
    std::string defaultSpriteSheet_;
    std::map<std::int32_t, std::string> materials_;
    std::map<std::int32_t, std::string> fonts_;
};

// The text renderer's settings of the game: the extra fonts and font materials it loads from the
// content at start-up, and the sprite sheet texts use by default.
class TobrinTextSettings {
public:
    static constexpr std::string_view ExpectedVersion = "1.4.0";

    // Loads the asset of a key; the task gives the asset's name and fails when it cannot be loaded.
    using AssetLoad = std::function<platform::task::Task<std::string>(const std::string& key)>;

    std::string Version{ExpectedVersion};
    // Not loaded here: the renderer's own.
    std::string DefaultFontAsset;
    std::string DefaultSpriteSheet;
    std::vector<std::string> FontAssets;
    std::vector<std::string> FontMaterials;

    // Without a loader, a key is loaded when the content's catalogue has it.
    explicit TobrinTextSettings(TextRendererRegistry& registry, AssetLoad load = {});

    // A failing load fails the task.
    platform::task::Task<> LoadAddressableResources();

    // hash = hash × 33 XOR the upper-case of each character, in wrapping 32-bit arithmetic.
    static std::int32_t GetHashCode(std::string_view name);

private:
    TextRendererRegistry& registry_;
    AssetLoad load_;
};

}  // namespace tobrins::common
