#include "userdata/RareItemsContainer.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::userdata {

void RareItemsContainer::AddScrolls(common::RareItemType type, const platform::numeric::BigInteger& amount,
                                    const std::string& source) {
    RareItemResource& item = GetItemSafe(type);
    if (amount > 0 && item.Level < 1) {
        item.Level = 1;
    }
    item.IncrementWithRedraw(amount, true);
    scrollsAdded_.Invoke(type, amount, source);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::RareItemsContainer)
