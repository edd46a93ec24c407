/*
 * Makes a sprite from a PNG file: the image header gives the size, then the catalogue entry's
 * settings are laid over the sprite's defaults. Bytes without a readable header stop the load with
 * an AssetLoadError, while an unusable setting leaves its default in place.
 */
#include "platform/assets/AssetTraits.h"

#include <optional>

#include "platform/assets/PngHeader.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::assets {
namespace {

const log::FeatureLog kAssetTraitsLog{"Assets"};

// Treats a missing value and one that is not a number alike, so the result of Find can be passed
// in unchecked.
std::optional<float> NumberOf(const json::Value* value) {
    if (value == nullptr || !value->IsNumber()) {
        return std::nullopt;
    }
    return static_cast<float>(value->AsDouble());
}

void ApplySettings(const AssetSource& source, Sprite& sprite) {
    const json::Value& settings = source.Entry().settings;
    if (!settings.IsObject()) {
        return;
    }
    if (const std::optional<float> pixelsPerUnit = NumberOf(settings.Find("pixelsPerUnit"))) {
        // An absent or non-numeric setting never gets here and keeps the default silently; zero
        // and negative numbers are warned about.
        if (*pixelsPerUnit > 0.0f) {
            sprite.pixelsPerUnit = *pixelsPerUnit;
        } else {
            kAssetTraitsLog.Warning("The sprite \"{}\" has pixelsPerUnit {}; 100 is used", source.Key(),
                                    *pixelsPerUnit);
        }
    }
    if (const json::Value* border = settings.Find("border"); border != nullptr) {
        if (!border->IsArray() || border->Size() != 4) {
            kAssetTraitsLog.Warning("The sprite \"{}\" has a border that is not four numbers; it is ignored",
                                    source.Key());
            // pixelsPerUnit has been applied by now, so returning here drops only the border.
            return;
        }
        const std::optional<float> left = NumberOf(&(*border)[0]);
        const std::optional<float> bottom = NumberOf(&(*border)[1]);
        const std::optional<float> right = NumberOf(&(*border)[2]);
        const std::optional<float> top = NumberOf(&(*border)[3]);
        // The border is taken whole or not at all: [4, 4, "x", 4] leaves all four edges at zero.
        if (!left || !bottom || !right || !top) {
            kAssetTraitsLog.Warning("The sprite \"{}\" has a border that is not four numbers; it is ignored",
                                    source.Key());
            return;
        }
        sprite.border = SpriteBorder{*left, *bottom, *right, *top};
    }
}

}  // namespace

std::shared_ptr<Sprite> AssetTraits<Sprite>::Read(const AssetSource& source) {
    const std::optional<PngHeader> header = PngHeader::Read(source.Bytes());
    if (!header.has_value()) {
        throw AssetLoadError(fmt::format("The sprite \"{}\" ({}) is no PNG image", source.Key(),
                                         source.Entry().file.string()));
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->key = source.Key();
    sprite->width = static_cast<float>(header->width);
    sprite->height = static_cast<float>(header->height);
    ApplySettings(source, *sprite);
    return sprite;
}

}  // namespace tobrins::platform::assets
