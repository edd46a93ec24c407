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

    // View templates, by the keys the adventure's views register.
    std::string ResourceInStoneVisual = "ResourceInStoneVisual";
    std::string AdventureZoneVisual = "AdventureZoneVisual";
    std::string AdventureZoneProgressBarVisual = "AdventureZoneProgressBarVisual";
    // The lock over a premium cell whose pass is not bought.
    std::string AdventureLockElement = "AdventureLockElement";
    std::string BonusRewardsVisual = "AdventureBonusRewardsVisual";
    // The ground under a zone: an object with a sprite renderer lying on the map.
    std::string AdventurePlatform = "AdventurePlatform";
    std::string AdventureFog = "AdventureFog";
    // The reward icon (a sprite name) of each kind of cell.
    platform::json::OrderedMap<common::EntityType, std::string> CommonSpriteContainer;
    // One per region theme.
    std::vector<VisualContainer> VisualContainers;

    // The container of a region. Without one: logged, the first container (nullptr when there is
    // none) and false.
    bool TryGetVisualContainer(common::AdventureVisualTypes visualType,
                               const VisualContainer*& container) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureResourceProvider>& type) {
        using P = AdventureResourceProvider;
        type.Name("AdventureResourceProvider")
            .Base<platform::assets::DataAsset>()
            .Field("ResourceInStoneVisual", &P::ResourceInStoneVisual, "resourceInStoneVisual")
            .Field("AdventureZoneVisual", &P::AdventureZoneVisual, "adventureZoneVisual")
            .Field("AdventureZoneProgressBarVisual", &P::AdventureZoneProgressBarVisual,
                   "adventureZoneProgressBarVisual")
            .Field("AdventureLockElement", &P::AdventureLockElement, "adventureLockElement")
            .Field("BonusRewardsVisual", &P::BonusRewardsVisual, "bonusRewardsVisual")
            .Field("AdventurePlatform", &P::AdventurePlatform, "adventurePlatform")
            .Field("AdventureFog", &P::AdventureFog, "adventureFog")
            .Field("CommonSpriteContainer", &P::CommonSpriteContainer, "commonSpriteContainer")
            .Field("VisualContainers", &P::VisualContainers, "zoneVisualContainers");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureResourceProvider)
