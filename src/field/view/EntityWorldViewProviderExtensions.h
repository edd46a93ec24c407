#pragma once

#include <cstdint>
#include <memory>

namespace tobrins::field {
class Entity;
}

namespace tobrins::field::view {

class EntityWorldView;
class EntityWorldViewProvider;
struct WorldViewContext;

struct EntityWorldViewProviderExtensions {
    // The world view of the entity, made from its template and placed at its world position. A
    // decoration type or chest id the content does not know is logged with the entity and gets the
    // placeholder. An entity class without a view is a programming error: std::out_of_range
    // naming "entity".
    static std::shared_ptr<EntityWorldView> CreateView(const EntityWorldViewProvider& templates,
                                                       const Entity& entity, bool isSurpriseActive,
                                                       bool randomizeView, const WorldViewContext& context);

    // The decorations that stand at the border of the field; their views go under the walls.
    static bool IsBorderWall(std::int32_t decorationType);
};

}  // namespace tobrins::field::view
