/*
 * Registers the records of one game mode with the container and keeps references to the proxies it
 * gets back. Registration follows the order of the member declarations.
 */
#include "userdata/ModeRecords.h"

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
