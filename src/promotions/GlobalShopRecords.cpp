#include "promotions/GlobalShopRecords.h"

// The proxy of the record is compiled with the record.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::GlobalShopData>;

namespace tobrins::promotions {

GlobalShopRecords::GlobalShopRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container), shop_(Register<GlobalShopData>()) {}

}  // namespace tobrins::promotions
