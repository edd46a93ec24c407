#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/WorkerModelType.h"
#include "field/view/EntityViewTemplate.h"
#include "field/view/ShaftPotionSwitcher.h"
#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {
class Shaft;
}

namespace tobrins::field::view {

// The world view templates of the field entities of one mode or live-event theme, as its content
// describes them.
class EntityWorldViewProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EntityWorldViewProvider";
    // The first decoration type of the dummies; the rocks start at RocksFrom.
    static constexpr std::int32_t DummiesFrom = 100500;
    static constexpr std::int32_t RocksFrom = 4;

    EntityViewTemplate Highlight;
    // The particles on a cell where a drop would merge, and the burst of a level change.
    EntityViewTemplate MergeEffect;
    EntityViewTemplate UpgradeWorkerEffect;
    EntityViewTemplate CellsView;
    EntityViewTemplate LevelPlatform;
    platform::json::OrderedMap<config::WorkerModelType, EntityViewTemplate> Workers;
    EntityViewTemplate Wizard;
    EntityViewTemplate ResourceView;
    std::vector<EntityViewTemplate> FilledObstacles;
    EntityViewTemplate Gate;
    EntityViewTemplate Dynamite;
    EntityViewTemplate Portal;
    EntityViewTemplate PortalSurprise;
    EntityViewTemplate Airship;
    EntityViewTemplate Barrel;
    EntityViewTemplate MysteryBarrel;
    EntityViewTemplate Cone;
    EntityViewTemplate Smithy;
    EntityViewTemplate Shaft;
    EntityViewTemplate ShaftMirrored;
    // The potion each shaft type's view shows; empty: the shafts show none.
    ShaftPotionSwitcher ShaftPotions;
    std::vector<EntityViewTemplate> Dummies;
    EntityViewTemplate Lantern;
    EntityViewTemplate Wall;
    EntityViewTemplate Crystal_1_1;
    std::vector<EntityViewTemplate> Rocks;
    EntityViewTemplate ChestView;
    EntityViewTemplate ResourceInRockView;
    EntityViewTemplate ChestInRockView;
    // What an entity whose data names no view (a decoration type or chest id the content does not
    // know) shows, so that a bad entry in a level file costs one picture, not the level.
    EntityViewTemplate Placeholder;

    // The template of a decoration type; nullptr for a type outside the list.
    const EntityViewTemplate* GetDecoration(std::int32_t decorationType) const;
    const EntityViewTemplate& GetShaftView(const field::Shaft& shaft) const;
    // The worker template of the variant, else the one of Variant1; nullptr when neither is there.
    const EntityViewTemplate* GetWorker(config::WorkerModelType variant) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityWorldViewProvider>& type) {
        using P = EntityWorldViewProvider;
        type.Name("EntityWorldViewProvider")
            .template Base<platform::assets::DataAsset>()
            .Field("Highlight", &P::Highlight)
            .Field("MergeEffect", &P::MergeEffect)
            .Field("UpgradeWorkerEffect", &P::UpgradeWorkerEffect)
            .Field("CellsView", &P::CellsView)
            .Field("LevelPlatform", &P::LevelPlatform)
            .Field("Workers", &P::Workers)
            .Field("Wizard", &P::Wizard)
            .Field("ResourceView", &P::ResourceView)
            .Field("FilledObstacles", &P::FilledObstacles)
            .Field("Gate", &P::Gate)
            .Field("Dynamite", &P::Dynamite)
            .Field("Portal", &P::Portal)
            .Field("PortalSurprise", &P::PortalSurprise)
            .Field("Airship", &P::Airship)
            .Field("Barrel", &P::Barrel)
            .Field("MysteryBarrel", &P::MysteryBarrel)
            .Field("Cone", &P::Cone)
            .Field("Smithy", &P::Smithy)
            .Field("Shaft", &P::Shaft)
            .Field("ShaftMirrored", &P::ShaftMirrored)
            .Field("ShaftPotions", &P::ShaftPotions)
            .Field("Dummies", &P::Dummies)
            .Field("Lantern", &P::Lantern)
            .Field("Wall", &P::Wall)
            .Field("Crystal_1_1", &P::Crystal_1_1)
            .Field("Rocks", &P::Rocks, "rocks")
            .Field("ChestView", &P::ChestView)
            .Field("ResourceInRockView", &P::ResourceInRockView)
            .Field("ChestInRockView", &P::ChestInRockView)
            .Field("Placeholder", &P::Placeholder);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::EntityWorldViewProvider)
