#pragma once

#include <memory>
#include <string>
#include <vector>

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

    static std::string CellKey(tobrins::common::AdventureVisualTypes visualType, int variant);
    static std::string DirtKey(tobrins::common::AdventureVisualTypes visualType);
    static std::string CellSprite(tobrins::common::AdventureVisualTypes visualType, int variant);
    static std::string DirtSprite(tobrins::common::AdventureVisualTypes visualType);
    // "adventure.border.<region>.up" or ".down".
    static std::string BorderSprite(tobrins::common::AdventureVisualTypes visualType, bool up);
    // The region's name as the configs spell it ("Maya"), and in lower case as the sprites do.
    static std::string VisualTypeName(tobrins::common::AdventureVisualTypes visualType);
    static std::string RegionName(tobrins::common::AdventureVisualTypes visualType);
    static const std::vector<tobrins::common::AdventureVisualTypes>& AllVisualTypes();

    // Registers every template above; sprites the provider lacks are logged when a view is built.
    static void Register(platform::engine::ViewTemplateRegistry& registry,
                         std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
};

}  // namespace tobrins::ui::adventure
