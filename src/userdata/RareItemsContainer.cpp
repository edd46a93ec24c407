#include "userdata/RareItemsContainer.h"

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
