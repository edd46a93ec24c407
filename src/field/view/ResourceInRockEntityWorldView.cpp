/*
 * Picks the picture of a rock by the resource inside it. SetVisuals tests the entity against the
 * five rock classes in turn and hands the matching name to the base view as its variant; the base
 * does the rest.
 */
#include "field/view/ResourceInRockEntityWorldView.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "field/CrownInRock.h"
#include "field/CrystalInRock.h"
#include "field/ElixirInRock.h"
#include "field/GemInRock.h"
#include "field/KeyInRock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::field::view {
namespace {

// The pointer form of dynamic_cast gives null on a mismatch, where the reference form would throw.
template <typename T>
bool IsOrDerivesFrom(const Entity& entity) {
    return dynamic_cast<const T*>(&entity) != nullptr;
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> ResourceInRockEntityWorldView::Clone() const {
    auto clone = std::make_unique<ResourceInRockEntityWorldView>(Data(), Sprites());
    // This class adds no fields, so the base state is all there is to copy.
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate ResourceInRockEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            root.AddComponent<ResourceInRockEntityWorldView>(data, sprites);
        });
}

void ResourceInRockEntityWorldView::SetVisuals(const Entity& entity) {
    // The first match wins. A class derived from KeyInRock fails the gem and elixir tests and gets
    // "key".
    if (IsOrDerivesFrom<GemInRock>(entity)) {
        SetVariant("gem");
    } else if (IsOrDerivesFrom<ElixirInRock>(entity)) {
        SetVariant("elixir");
    } else if (IsOrDerivesFrom<KeyInRock>(entity)) {
        SetVariant("key");
    } else if (IsOrDerivesFrom<CrownInRock>(entity)) {
        SetVariant("crown");
    } else if (IsOrDerivesFrom<CrystalInRock>(entity)) {
        SetVariant("crystal");
    } else {
        // Reached before any SetVariant call, so the variant stays as it was.
        throw std::invalid_argument(std::string("Unsupported visuals for entity of type ") +
                                    typeid(entity).name());
    }
}

}  // namespace tobrins::field::view
