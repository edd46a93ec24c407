/*
 * Turns two facts about levels into tutorial answers. The range check reads the saved level afresh
 * each time, while the unload check keeps a flag that the stream's callback raises and Check
 * consumes. Initialize has to run before unloads can be heard, and Dispose stops the listening.
 */
#include "tutorial/nodes/checkers/LevelCheckers.h"

#include <utility>

namespace tobrins::tutorial {

LevelChecker::LevelChecker(std::shared_ptr<const LevelCheckerData> data,
                           const userdata::IUserDataProxy<userdata::PersistentData>& persistent)
    : TutorialChecker(std::move(data)), persistent_(persistent) {}

bool LevelChecker::Check() {
    // The addition is done in 64 bits, so it cannot overflow a 32-bit level. A saved level of 4 is
    // compared as 5.
    const std::int64_t level = static_cast<std::int64_t>(persistent_.ReadOnly().Level()) + 1;
    return Data().Min <= level && level <= Data().Max;
}

LevelUnloadChecker::LevelUnloadChecker(std::shared_ptr<const LevelUnloadCheckerData> data,
                                       platform::reactive::Observable<std::int32_t> beforeLevelUnload)
    : TutorialChecker(std::move(data)), beforeLevelUnload_(std::move(beforeLevelUnload)) {}

LevelUnloadChecker::~LevelUnloadChecker() {
    Dispose();
}

void LevelUnloadChecker::Initialize() {
    disposables_.Clear();
    disposables_.Add(beforeLevelUnload_.Subscribe([this](std::int32_t) { levelUnload_ = true; }));
    // After the subscription: what it replayed of earlier unloads is forgotten.
    levelUnload_ = false;
}

bool LevelUnloadChecker::Check() {
    // Reading clears the flag, so two unloads between checks give one pass.
    const bool unloaded = levelUnload_;
    levelUnload_ = false;
    return unloaded;
}

void LevelUnloadChecker::Dispose() {
    disposables_.Clear();
}

}  // namespace tobrins::tutorial
