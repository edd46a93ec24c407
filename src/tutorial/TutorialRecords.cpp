#include "tutorial/TutorialRecords.h"

#include <cstdint>

namespace tobrins::tutorial {
namespace {

// Beyond this level a player has certainly passed the tutorial; an empty tutorial record there
// means the record was lost, not that the tutorial is still to come.
constexpr std::int32_t LastTutorialLevel = 7;

}  // namespace

TutorialRecords::TutorialRecords(userdata::UserDataContainerBase& container,
                                 userdata::IUserDataProxy<userdata::PersistentData>& persistent)
    : RecordPart(container), progress_(persistent), tutorial_(Register<tutorial::TutorialData>()) {}

void TutorialRecords::AfterLoad() {
    const tutorial::TutorialData& tutorial = tutorial_.ReadOnly();
    if (progress_.ReadOnly().Level() > LastTutorialLevel && tutorial.TutorialProgress.empty() &&
        !tutorial.IsTutorialDisabled) {
        tutorial_.ReadWrite().IsTutorialDisabled = true;
        progress_.ReadWrite().IsUserDataDamagedBySpaceEvent = true;
    }
}

}  // namespace tobrins::tutorial
