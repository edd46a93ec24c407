#include "field/Entity.h"

#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

// What a document may name where it holds an entity of unknown class (a barrel's content): any of
// the field's classes, nothing else.
void Entity::Describe(platform::reflect::TypeBuilder<Entity>& type) {
    type.Name("Entity")
        .Field("Id", &Entity::id_, "id")
        .Field("GridPosition", &Entity::gridPosition_)
        .Field("Cells", &Entity::cells_);
    detail::DescribeDerived(type, FieldEntityClasses{});
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::Entity)
