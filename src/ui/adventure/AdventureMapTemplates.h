#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "adventure/AdventureDecorationType.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::ui::adventure {

// The view templates the environment builds the map's ground and scenery from, under the keys the
// adventure content asset names: the zone platform "AdventurePlatform" (a picture the environment
// stretches under a zone and gives its region's ground) and one scenery piece per decoration type,
// "AdventureDecoration.<n>" drawn with "adventure.deco.<n>" (n the type's value).
struct AdventureMapTemplates {
    static constexpr std::string_view PlatformTemplateKey = "AdventurePlatform";
    // Over the platform, under the borders and the cells.
    static constexpr int PlatformSortingOrder = 0;
    static constexpr int DecorationSortingOrder = 3;

    static std::string DecorationKey(tobrins::adventure::AdventureDecorationType type);
    static std::string DecorationSprite(tobrins::adventure::AdventureDecorationType type);

    // Sprites the provider lacks are logged when a view is built.
    static void Register(platform::engine::ViewTemplateRegistry& registry,
                         std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
};

}  // namespace tobrins::ui::adventure
