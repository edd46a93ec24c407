#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::common {

// Icons put on interface images by name, from the sprites of the loaded mode. The composition root
// hands over where those sprites come from; the widgets only name the icon.
struct ImageExtensions {
    using SpriteSource = std::function<std::shared_ptr<const tobrins::common::ISpriteProvider>()>;

    // The image shows the sprite of that name. A name no sprite has (or no source at all) leaves
    // the image without a sprite but keeps the name on it, so a backend draws its placeholder and
    // the missing icon is visible instead of an old one staying.
    static void SetSpriteByName(platform::ui::Image& image, std::string_view name);

    // nullptr: no sprites (before the asset service is up, and in tests that set none).
    static void SetSpriteSource(SpriteSource source);
    static std::shared_ptr<const tobrins::common::ISpriteProvider> CurrentSprites();
};

}  // namespace tobrins::ui::common
