#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "adventure/AdventureDecorationType.h"
#include "common/AdventureVisualTypes.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::adventure {

// The look of one adventure region (zone theme) inside the adventure content asset. Templates are
// view template keys the adventure views register; sprites are names the sprite provider knows.
struct VisualContainer {
    common::AdventureVisualTypes VisualType = common::AdventureVisualTypes::Maya;
    // The region's button in the zone list of the HUD.
    std::string RegionSprite;
    // The stone models a cell of this region is drawn with, one picked at random per cell.
    std::vector<std::string> Cells;
    // What covers a cell that cannot be reached yet.
    std::string Dirt;
    // The ground the region's cells stand on.
    std::string PlatformSprite;
    // The picture of the region's premium pass.
    std::string RegionTicket;
    // The scenery templates by decoration type.
    platform::json::OrderedMap<AdventureDecorationType, std::string> Decorations;

    // A stone model template chosen uniformly from Cells; nullptr when the region has none.
    const std::string* GetRandomCell(platform::device::RandomSource& random) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VisualContainer>& type) {
        type.Name("VisualContainer")
            .Field("VisualType", &VisualContainer::VisualType, "visualType")
            .Field("RegionSprite", &VisualContainer::RegionSprite, "regionSprite")
            .Field("Cells", &VisualContainer::Cells, "cells")
            .Field("Dirt", &VisualContainer::Dirt, "dirt")
            .Field("PlatformSprite", &VisualContainer::PlatformSprite, "platformSprite")
            .Field("RegionTicket", &VisualContainer::RegionTicket, "regionTicket")
            .Field("Decorations", &VisualContainer::Decorations, "decorations");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::VisualContainer)
