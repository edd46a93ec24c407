/*
 * Gives a chest in a rock its own view type and template, while choosing the look stays with the
 * inherited SetVisuals.
 */
#include "field/view/ChestInRockEntityWorldView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::field::view {

// Without this override the inherited Clone would return a plain ChestEntityWorldView.
std::unique_ptr<platform::engine::Behaviour> ChestInRockEntityWorldView::Clone() const {
    auto clone = std::make_unique<ChestInRockEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate ChestInRockEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    // The builder holds its own copy of data, so it can run after MakeTemplate's arguments are
    // gone.
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            root.AddComponent<ChestInRockEntityWorldView>(data, sprites);
        });
}

}  // namespace tobrins::field::view
