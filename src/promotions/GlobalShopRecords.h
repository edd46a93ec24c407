#pragma once

#include "promotions/GlobalShopData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RecordPart.h"

namespace tobrins::promotions {

// The shop's promotions record of the player, in the global directory.
class GlobalShopRecords : public userdata::RecordPart {
public:
    explicit GlobalShopRecords(userdata::UserDataContainerBase& container);

    userdata::IUserDataProxy<GlobalShopData>& ShopData() { return shop_; }

private:
    userdata::UserDataProxy<GlobalShopData>& shop_;
};

}  // namespace tobrins::promotions
