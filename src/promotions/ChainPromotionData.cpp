#include "promotions/ChainPromotionData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionChainContentItemsData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::ChainPromotionData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::promotions::ChainPromotionData>;
