#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>
#include <vector>

#include "adventure/VisualContainer.h"
#include "common/AdventureVisualTypes.h"
#include "common/EntityType.h"
#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The visuals of the adventure mode, loaded while the adventure map is open. Its contents are the
// adventure mode's; the asset layer only loads, hands out and releases it.
class AdventureResourceProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "AdventureResourceProvider";

    using VisualContainer = adventure::VisualContainer;

    // Filled by the adventure mode with its regions' visuals; the asset file does not list them yet.
    std::vector<VisualContainer> VisualContainers;
    // The reward icon (a sprite name) of each kind of cell.
    platform::json::OrderedMap<common::EntityType, std::string> CommonSpriteContainer;
    // The view template of the lock over a premium cell whose pass is not bought.
    std::string AdventureLockElement;

    // The container of a region. Without one: logged, the first container (nullptr when there is
    // none) and false.
    bool TryGetVisualContainer(common::AdventureVisualTypes visualType,
                               const VisualContainer*& container) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureResourceProvider>& type) {
        type.Name("AdventureResourceProvider").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureResourceProvider)
