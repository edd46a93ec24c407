#include "promotions/PromotionSegmentationData.h"

#include "platform/reflect/InstantiateType.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::promotions {

void PromotionSegmentationData::Remove(const std::string& promotionId) {
    const auto issued = IssuedContent.find(promotionId);
    if (issued == IssuedContent.end()) {
        return;
    }
    BoughtIssuedContent.insert_or_assign(promotionId, issued->second);
    IssuedContent.erase(issued);
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionSegmentationData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionSegmentationData>;
