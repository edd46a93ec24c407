/*
 * Puts sprites on images by name through one shared source, which is asked again at each call, so
 * newly loaded sprites count from the next SetSpriteByName on.
 */
#include "ui/common/ImageExtensions.h"

#include <optional>
#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "field/view/Marker.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"

namespace tobrins::ui::common {
namespace {

ImageExtensions::SpriteSource& ImageSpriteSource() {
    static ImageExtensions::SpriteSource source;
    return source;
}

}  // namespace

void ImageExtensions::SetSpriteSource(SpriteSource source) {
    // The badges of the buttons draw from the same sprites as the icons.
    field::view::Marker::SetSpriteSource(source);
    // Moved only after the markers took theirs; the other order would hand them a moved-from
    // function.
    ImageSpriteSource() = std::move(source);
}

std::shared_ptr<const tobrins::common::ISpriteProvider> ImageExtensions::CurrentSprites() {
    const SpriteSource& source = ImageSpriteSource();
    // Calling an empty std::function throws, so a missing source is answered here with nullptr.
    return source ? source() : nullptr;
}

void ImageExtensions::SetSpriteByName(platform::ui::Image& image, std::string_view name) {
    if (name.empty()) {
        image.SetSprite(std::nullopt);
        return;
    }
    std::optional<platform::assets::Sprite> sprite;
    if (const auto sprites = CurrentSprites(); sprites != nullptr) {
        sprite = sprites->GetSpriteByKey(name);
    }
    if (!sprite.has_value()) {
        platform::assets::Sprite named;
        named.key = std::string(name);
        sprite = std::move(named);
    }
    image.SetSprite(std::move(sprite));
}

}  // namespace tobrins::ui::common
