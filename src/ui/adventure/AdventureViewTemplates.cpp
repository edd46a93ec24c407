/*
 * Derives the template keys and sprite names of the adventure map's views from a region and a
 * variant, and fills the template registry with their builders. The key and name helpers all go
 * through VisualTypeName, with RegionName lowering its result for sprites. Register walks
 * AllVisualTypes to add the per-region templates, then adds the shared ones once each. The
 * builders run later, when a view is made, so they carry what they need with them.
 */
#include "ui/adventure/AdventureViewTemplates.h"

#include <cctype>
#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureBonusRewardItemVisual.h"
#include "ui/adventure/AdventureBonusRewardsVisual.h"
#include "ui/adventure/AdventureCell.h"
#include "ui/adventure/AdventureFog.h"
#include "ui/adventure/AdventureLockElement.h"
#include "ui/adventure/AdventureSortingOrder.h"
#include "ui/adventure/AdventureZoneProgressBarVisual.h"
#include "ui/adventure/AdventureZoneVisual.h"
#include "ui/adventure/ResourceInStoneVisual.h"

namespace tobrins::ui::adventure {
// These spellings end up in the template keys and in the names of the border objects, so changing
// one changes what CellKey and DirtKey return.
std::string AdventureViewTemplates::VisualTypeName(tobrins::common::AdventureVisualTypes visualType) {
    switch (visualType) {
        case tobrins::common::AdventureVisualTypes::Maya:
            return "Maya";
        case tobrins::common::AdventureVisualTypes::Vikings:
            return "Vikings";
        case tobrins::common::AdventureVisualTypes::Celts:
            return "Celts";
        case tobrins::common::AdventureVisualTypes::Japan:
            return "Japan";
        case tobrins::common::AdventureVisualTypes::Greece:
            return "Greece";
        case tobrins::common::AdventureVisualTypes::France:
            return "France";
        case tobrins::common::AdventureVisualTypes::Russia:
            return "Russia";
        case tobrins::common::AdventureVisualTypes::England:
            return "England";
    }
    // A value outside the cases yields its number, so 42 gives "42" and the key built from it is
    // still distinct and readable.
    return std::to_string(static_cast<std::int32_t>(visualType));
}

std::string AdventureViewTemplates::RegionName(tobrins::common::AdventureVisualTypes visualType) {
    std::string name = VisualTypeName(visualType);
    for (char& letter : name) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name;
}

const std::vector<tobrins::common::AdventureVisualTypes>& AdventureViewTemplates::AllVisualTypes() {
    // Built once, on the first call. A region left out of this list gets no cell or dirt template
    // from Register and no border objects in AdventureZoneVisual, even if VisualTypeName knows it.
    static const std::vector<tobrins::common::AdventureVisualTypes> all{
        tobrins::common::AdventureVisualTypes::Maya,   tobrins::common::AdventureVisualTypes::Vikings,
        tobrins::common::AdventureVisualTypes::Celts,  tobrins::common::AdventureVisualTypes::Japan,
        tobrins::common::AdventureVisualTypes::Greece, tobrins::common::AdventureVisualTypes::France,
        tobrins::common::AdventureVisualTypes::Russia, tobrins::common::AdventureVisualTypes::England};
    return all;
}

// Maya with variant 2 gives "AdventureCell.Maya.2"; the variant is not checked against
// CellVariants here.
std::string AdventureViewTemplates::CellKey(tobrins::common::AdventureVisualTypes visualType, int variant) {
    return "AdventureCell." + VisualTypeName(visualType) + "." + std::to_string(variant);
}

std::string AdventureViewTemplates::DirtKey(tobrins::common::AdventureVisualTypes visualType) {
    return "AdventureDirt." + VisualTypeName(visualType);
}

// The same Maya and 2 give "adventure.cell.maya.2": the region is in lower case here, unlike in
// the key.
std::string AdventureViewTemplates::CellSprite(tobrins::common::AdventureVisualTypes visualType,
                                               int variant) {
    return "adventure.cell." + RegionName(visualType) + "." + std::to_string(variant);
}

std::string AdventureViewTemplates::DirtSprite(tobrins::common::AdventureVisualTypes visualType) {
    return "adventure.dirt." + RegionName(visualType);
}

std::string AdventureViewTemplates::BorderSprite(tobrins::common::AdventureVisualTypes visualType, bool up) {
    return "adventure.border." + RegionName(visualType) + (up ? ".up" : ".down");
}

// Each builder that draws sprites captures the shared pointer by value, so the provider stays
// alive as long as the builder does. The eight regions add 24 cell and 8 dirt templates, and with
// the seven shared ones that makes 39 registrations.
void AdventureViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry,
                                      std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    using platform::engine::GameObject;
    for (const tobrins::common::AdventureVisualTypes visualType : AllVisualTypes()) {
        // Variants count from 1, so the upper bound is included.
        for (int variant = 1; variant <= CellVariants; ++variant) {
            // The sprite name is worked out now and stored in the builder, because the loop
            // variables no longer exist when it runs.
            registry.Register(CellKey(visualType, variant),
                              [sprites, name = CellSprite(visualType, variant)](GameObject& root) {
                                  AdventureCell::Build(root, sprites.get(), name);
                              });
        }
        registry.Register(DirtKey(visualType), [sprites, name = DirtSprite(visualType)](GameObject& root) {
            // The renderer is added and given its sorting order even without a sprite, so the
            // object has the same components either way.
            auto& renderer = root.AddComponent<platform::world::SpriteRenderer>();
            if (sprites != nullptr) {
                if (auto sprite = sprites->GetSpriteByKey(name)) {
                    renderer.SetSprite(std::move(*sprite));
                }
            }
            renderer.SetSortingOrder(AdventureSortingOrder::Dirt);
        });
    }
    registry.Register(std::string(AdventureLockElement::TemplateKey),
                      [sprites](GameObject& root) { AdventureLockElement::Build(root, sprites.get()); });
    registry.Register(std::string(ResourceInStoneVisual::TemplateKey),
                      [sprites](GameObject& root) { ResourceInStoneVisual::Build(root, sprites.get()); });
    registry.Register(std::string(AdventureZoneVisual::TemplateKey),
                      [sprites](GameObject& root) { AdventureZoneVisual::Build(root, sprites.get()); });
    registry.Register(std::string(AdventureFog::TemplateKey),
                      [sprites](GameObject& root) { AdventureFog::Build(root, sprites.get()); });
    // The last three builders take no sprite provider, so they capture nothing.
    registry.Register(std::string(AdventureZoneProgressBarVisual::TemplateKey),
                      [](GameObject& root) { AdventureZoneProgressBarVisual::Build(root); });
    registry.Register(std::string(AdventureBonusRewardsVisual::TemplateKey),
                      [](GameObject& root) { AdventureBonusRewardsVisual::Build(root); });
    registry.Register(std::string(AdventureBonusRewardItemVisual::TemplateKey),
                      [](GameObject& root) { AdventureBonusRewardItemVisual::Build(root); });
}

}  // namespace tobrins::ui::adventure
