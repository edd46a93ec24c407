#pragma once

#include "platform/reflect/ExternType.h"

#include "common/LegendaryItemType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ItemsContainerBase.h"
#include "userdata/LegendaryItemResource.h"

namespace tobrins::userdata {

// The legendary items of the player, shared by every mode; saved with the item types by number.
class LegendaryItemsContainer final
    : public ItemsContainerBase<common::LegendaryItemType, LegendaryItemResource> {
public:
    LegendaryItemsContainer() = default;
    LegendaryItemsContainer(LegendaryItemsContainer&&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LegendaryItemsContainer>& type) {
        type.Name("LegendaryItemsContainer")
            .TypeAttribute(Converter<LegendaryItemsContainer>("LegendaryItems"));
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::LegendaryItemsContainer)
