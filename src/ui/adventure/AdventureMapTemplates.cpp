/*
 * Registers the factories that build the map's ground and scenery views, each a single sprite
 * renderer on the root object. Registration only fixes keys, sprite names and sorting orders;
 * sprites are looked up when a view is built.
 */
#include "ui/adventure/AdventureMapTemplates.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::ui::adventure {

namespace {

// The renderer and its order are set before any early return, so a view without a picture still
// has a renderer to fill in later. An empty name is a deliberate blank and logs nothing; a null
// provider counts as a missing sprite.
void AddMapPicture(platform::engine::GameObject& root, const tobrins::common::ISpriteProvider* sprites,
                   const std::string& name, int sortingOrder) {
    auto& renderer = root.AddComponent<platform::world::SpriteRenderer>();
    renderer.SetSortingOrder(sortingOrder);
    if (name.empty()) {
        return;
    }
    std::optional<platform::assets::Sprite> sprite =
        sprites != nullptr ? sprites->GetSpriteByKey(name) : std::nullopt;
    if (!sprite.has_value()) {
        platform::log::Logger::Error("Adventure> Sprite '{}' not found", name);
        return;
    }
    renderer.SetSprite(std::move(*sprite));
}

}  // namespace

// The key uses the enum's number, so renumbering a type changes both its key and its sprite name:
// value 7 gives "AdventureDecoration.7" and "adventure.deco.7".
std::string AdventureMapTemplates::DecorationKey(tobrins::adventure::AdventureDecorationType type) {
    return "AdventureDecoration." + std::to_string(static_cast<std::int32_t>(type));
}

std::string AdventureMapTemplates::DecorationSprite(tobrins::adventure::AdventureDecorationType type) {
    return "adventure.deco." + std::to_string(static_cast<std::int32_t>(type));
}

void AdventureMapTemplates::Register(platform::engine::ViewTemplateRegistry& registry,
                                     std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    // The environment gives the platform its region's ground.
    registry.Register(std::string(PlatformTemplateKey), [](platform::engine::GameObject& root) {
        AddMapPicture(root, nullptr, {}, PlatformSortingOrder);
    });
    // Walks the numeric range with both ends included, so a type valued outside these two gets no
    // template.
    for (auto value = static_cast<std::int32_t>(tobrins::adventure::AdventureDecorationType::Deco_1_1_1);
         value <= static_cast<std::int32_t>(tobrins::adventure::AdventureDecorationType::Deco_2_1_3);
         ++value) {
        const auto type = static_cast<tobrins::adventure::AdventureDecorationType>(value);
        // The lambda holds its own shared_ptr, which keeps the provider alive for as long as the
        // factory is kept.
        registry.Register(DecorationKey(type),
                          [sprites, name = DecorationSprite(type)](platform::engine::GameObject& root) {
                              AddMapPicture(root, sprites.get(), name, DecorationSortingOrder);
                          });
    }
}

}  // namespace tobrins::ui::adventure
