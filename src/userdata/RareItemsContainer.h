#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "common/RareItemType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Event.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ItemsContainerBase.h"
#include "userdata/RareItemResource.h"

namespace tobrins::userdata {

// The rare items of the player, shared by every mode; saved with the item types by name.
class RareItemsContainer final : public ItemsContainerBase<common::RareItemType, RareItemResource> {
public:
    // (item type, amount, source)
    using ScrollsAddedHandlers =
        platform::reactive::Event<common::RareItemType, platform::numeric::BigInteger, std::string>;

    RareItemsContainer() = default;
    RareItemsContainer(RareItemsContainer&&) = default;

    // Scrolls the player receives: an item not found yet is found with them (an absent one is made
    // first). The scrolls-added handlers run also for an amount of 0.
    void AddScrolls(common::RareItemType type, const platform::numeric::BigInteger& amount,
                    const std::string& source);

    ScrollsAddedHandlers& ScrollsAdded() { return scrollsAdded_; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RareItemsContainer>& type) {
        type.Name("RareItemsContainer").TypeAttribute(Converter<RareItemsContainer>("RareItems"));
    }

private:
    ScrollsAddedHandlers scrollsAdded_;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::RareItemsContainer)
