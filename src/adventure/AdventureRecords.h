#pragma once

#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureProgressProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/RecordPart.h"

namespace tobrins::adventure {

// The adventure's record of the player, in the global directory.
class AdventureRecords : public userdata::RecordPart, public IAdventureProgressProvider {
public:
    explicit AdventureRecords(userdata::UserDataContainerBase& container);

    userdata::IUserDataProxy<AdventureProgressData>& AdventureProgress() override { return adventure_; }

private:
    userdata::UserDataProxy<AdventureProgressData>& adventure_;
};

}  // namespace tobrins::adventure
