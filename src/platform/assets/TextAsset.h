#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tobrins::platform::assets {

class AssetSource;

// A text file of the content pack (a config, a level, a table), loaded as it is.
struct TextAsset {
    static constexpr std::string_view AssetTypeName = "TextAsset";

    // The file name without its extension.
    std::string Name;
    // The file as the catalogue gives it, relative to the content root ("configs/AppConfig.json"):
    // what messages about the text name.
    std::string File;
    std::string Text;

    static std::shared_ptr<TextAsset> ReadAsset(const AssetSource& source);
};

}  // namespace tobrins::platform::assets
