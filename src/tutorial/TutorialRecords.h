#pragma once

#include "tutorial/TutorialData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/RecordPart.h"

namespace tobrins::tutorial {

// The tutorial's record of one game mode. The player's progress tells whether an empty record was
// lost rather than never begun.
class TutorialRecords : public userdata::RecordPart {
public:
    TutorialRecords(userdata::UserDataContainerBase& container,
                    userdata::IUserDataProxy<userdata::PersistentData>& persistent);

    userdata::IUserDataProxy<tutorial::TutorialData>& TutorialData() { return tutorial_; }

private:
    void AfterLoad() override;

    userdata::IUserDataProxy<userdata::PersistentData>& progress_;
    userdata::UserDataProxy<tutorial::TutorialData>& tutorial_;
};

}  // namespace tobrins::tutorial
