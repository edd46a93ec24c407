#pragma once

#include <memory>

#include "field/view/ChestEntityWorldView.h"

namespace tobrins::field::view {

// A rock with a chest showing through it; the chest's look is chosen as on a chest lying free.
class ChestInRockEntityWorldView : public ChestEntityWorldView {
public:
    using ChestEntityWorldView::ChestEntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);
};

}  // namespace tobrins::field::view
