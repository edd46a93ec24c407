#pragma once

#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/GiftUserData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/PersistentData.h"
#include "userdata/RecordPart.h"
#include "userdata/ResourceData.h"
#include "userdata/ShopData.h"

namespace tobrins::userdata {

// The records of one game mode that several features read: the player's progress, the resources
// and cards, the shop, the mystery barrel, the first start, the cones and the gifts.
class ModeRecords : public RecordPart {
public:
    explicit ModeRecords(UserDataContainerBase& container);

    IUserDataProxy<PersistentData>& Persistent() { return persistent_; }
    IUserDataProxy<ResourceData>& Resource() { return resource_; }
    IUserDataProxy<ShopData>& Shop() { return shop_; }
    IUserDataProxy<userdata::MysteryBarrelData>& MysteryBarrelData() { return mysteryBarrel_; }
    IUserDataProxy<FirstEnterData>& FirstEnter() { return firstEnter_; }
    IUserDataProxy<ConesUserData>& ConesData() { return conesData_; }
    IUserDataProxy<GiftUserData>& GiftData() { return gifts_; }

protected:
    UserDataProxy<PersistentData>& persistent_;
    UserDataProxy<ResourceData>& resource_;
    UserDataProxy<ShopData>& shop_;
    UserDataProxy<userdata::MysteryBarrelData>& mysteryBarrel_;
    UserDataProxy<FirstEnterData>& firstEnter_;
    UserDataProxy<userdata::ConeResource>& cones_;
    UserDataProxy<ConesUserData>& conesData_;
    UserDataProxy<GiftUserData>& gifts_;
};

}  // namespace tobrins::userdata
