#pragma once

#include <memory>

#include "common/ChestVisualType.h"
#include "field/view/EntityWorldView.h"

namespace tobrins::field::view {

// A chest on the field, or in a rock: the template's pattern with the name of the chest's look.
class ChestEntityWorldView : public EntityWorldView {
public:
    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    void SetVisuals(common::ChestVisualType visualType);
};

}  // namespace tobrins::field::view
