/*
 * Shows a chest by turning its visual type into a variant name and handing that to the base view's
 * SetVariant.
 */
#include "field/view/ChestEntityWorldView.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reflect/EnumInfo.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> ChestEntityWorldView::Clone() const {
    // Creates this exact type, so an instance made from the template keeps SetVisuals.
    auto clone = std::make_unique<ChestEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate ChestEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            root.AddComponent<ChestEntityWorldView>(data, sprites);
        });
}

void ChestEntityWorldView::SetVisuals(common::ChestVisualType visualType) {
    const auto value = static_cast<std::int64_t>(visualType);
    // A value the enum has no name for gives null; its number then serves as the variant, 7
    // becoming "7".
    const std::string* name = platform::reflect::EnumInfoOf<common::ChestVisualType>().NameOf(value);
    SetVariant(name != nullptr ? *name : std::to_string(value));
}

}  // namespace tobrins::field::view
