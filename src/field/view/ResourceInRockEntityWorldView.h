#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"

namespace tobrins::field {
class Entity;
}

namespace tobrins::field::view {

// A rock with a resource showing through it: the template's pattern with the resource's name.
class ResourceInRockEntityWorldView : public EntityWorldView {
public:
    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // By the entity's class or a subclass of it; a class that holds no resource is a programming
    // error.
    void SetVisuals(const Entity& entity);
};

}  // namespace tobrins::field::view
