#pragma once

#include <memory>
#include <string>

#include "common/AdventureVisualTypes.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::ui::adventure {

// The view templates of the adventure map's cells, borders, progress bars, fog and bonus strip,
// under the keys the adventure content asset names. The stone models and dirt exist per region:
// "AdventureCell.<region>.<n>" (n from 1 to CellVariants) and "AdventureDirt.<region>", drawn with
// the sprites "adventure.cell.<region>.<n>" and "adventure.dirt.<region>" (region in lower case).
struct AdventureViewTemplates {
    static constexpr int CellVariants = 3;

    static std::string CellKey(common::AdventureVisualTypes visualType, int variant);
    static std::string DirtKey(common::AdventureVisualTypes visualType);
    static std::string CellSprite(common::AdventureVisualTypes visualType, int variant);
    static std::string DirtSprite(common::AdventureVisualTypes visualType);
    // The region's name in lower case, as the sprite names spell it.
    static std::string RegionName(common::AdventureVisualTypes visualType);

    // Registers every template above; sprites the provider lacks are logged when a view is built.
    static void Register(platform::engine::ViewTemplateRegistry& registry,
                         std::shared_ptr<const common::ISpriteProvider> sprites);
};

}  // namespace tobrins::ui::adventure
