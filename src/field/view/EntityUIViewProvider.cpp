#include "field/view/EntityUIViewProvider.h"

#include "common/ShaftType.h"
#include "field/Shaft.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::field::view {

const std::string& EntityUIViewProvider::GetShaftUiView(const field::Shaft& shaft) const {
    if (shaft.Type() == common::ShaftType::Smithy) {
        return SmithyEntityUiView;
    }
    return shaft.IsMirrored() ? MirroredShaftEntityView : ShaftEntityUiView;
}

}  // namespace tobrins::field::view

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::EntityUIViewProvider)
