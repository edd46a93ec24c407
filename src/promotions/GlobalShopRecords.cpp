/*
 * Registers the GlobalShopData record with the given container and keeps its proxy.
 */
#include "promotions/GlobalShopRecords.h"

namespace tobrins::promotions {

GlobalShopRecords::GlobalShopRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container), shop_(Register<GlobalShopData>()) {}

}  // namespace tobrins::promotions
