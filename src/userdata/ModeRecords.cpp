#include "userdata/ModeRecords.h"

// The proxies of the records are compiled with their records, once each.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::PersistentData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ResourceData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ShopData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MysteryBarrelData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::FirstEnterData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConeResource>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConesUserData>;
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GiftUserData>;

namespace tobrins::userdata {

ModeRecords::ModeRecords(UserDataContainerBase& container)
    : RecordPart(container),
      persistent_(Register<PersistentData>()),
      resource_(Register<ResourceData>()),
      shop_(Register<ShopData>()),
      mysteryBarrel_(Register<userdata::MysteryBarrelData>()),
      firstEnter_(Register<FirstEnterData>()),
      cones_(Register<userdata::ConeResource>()),
      conesData_(Register<ConesUserData>()),
      gifts_(Register<GiftUserData>()) {}

}  // namespace tobrins::userdata
