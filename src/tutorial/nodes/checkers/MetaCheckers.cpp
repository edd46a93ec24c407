/*
 * Answers tutorial conditions from the player's saved data, the parameters and two callbacks. Each
 * Check asks its source again, so an answer can change from one check to the next. The sources are
 * held by reference and must outlive the checkers. Only the card check changes state of its own,
 * the log guard that its Initialize rearms.
 */
#include "tutorial/nodes/checkers/MetaCheckers.h"

#include <utility>

#include "common/CurrentEvent.h"
#include "config/ParametersConfig.h"
#include "field/ICardsResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/JettonResource.h"
#include "userdata/MiscData.h"

namespace tobrins::tutorial {

EventCanPlayNowChecker::EventCanPlayNowChecker(std::shared_ptr<const EventCanPlayNowCheckerData> data,
                                               std::function<bool()> isEventReadyToPlay)
    : TutorialChecker(std::move(data)), isEventReadyToPlay_(std::move(isEventReadyToPlay)) {}

bool EventCanPlayNowChecker::Check() {
    // An empty std::function would throw std::bad_function_call here, so the constructor needs a
    // real callback.
    return isEventReadyToPlay_();
}

FirstEventLaunchChecker::FirstEventLaunchChecker(
    std::shared_ptr<const FirstEventLaunchCheckerData> data, std::function<std::int32_t()> eventVisits,
    const userdata::IUserDataProxy<userdata::PersistentData>& persistent)
    : TutorialChecker(std::move(data)), eventVisits_(std::move(eventVisits)), persistent_(persistent) {}

bool FirstEventLaunchChecker::Check() {
    // The mode is tested first, so the visit counter is not called in the main game. The level is
    // the saved one, counted from 0; a second visit fails even if it is still 0.
    return !common::CurrentEvent::IsMainMode() && eventVisits_() == 1 && persistent_.ReadOnly().Level() == 0;
}

HasEnoughJettonsForPlayingChecker::HasEnoughJettonsForPlayingChecker(
    const userdata::IJettonsResourceProvider& jettons, const config::ParametersConfig& parameters,
    std::shared_ptr<const HasEnoughJettonsForPlayingCheckerData> data)
    : TutorialChecker(std::move(data)), jettons_(jettons), parameters_(parameters) {}

bool HasEnoughJettonsForPlayingChecker::Check() {
    // Holding exactly the threshold passes.
    return jettons_.JettonReadOnly().Value() >= parameters_.JettonsThresholdForMiniGameTutorialHint;
}

CardLevelChecker::CardLevelChecker(std::shared_ptr<const CardLevelCheckerData> data,
                                   const field::ICardsResourceProvider& cards)
    : TutorialChecker(std::move(data)), cards_(cards) {}

bool CardLevelChecker::Check() {
    const userdata::CardContainer& cards = cards_.CardReadOnly();
    // The test comes before the lookup by CardId below, which is reached only for a card the
    // player holds.
    if (!cards.ContainsKey(Data().CardId)) {
        return missing_.Fail("Card level: the player holds no card \"" + Data().CardId + "\"");
    }
    return cards[Data().CardId].GetLevel() >= Data().CardLevel;
}

ConesSpawnStartedChecker::ConesSpawnStartedChecker(
    std::shared_ptr<const ConesSpawnStartedCheckerData> data,
    const userdata::IUserDataProxy<userdata::ConesUserData>& cones)
    : TutorialChecker(std::move(data)), cones_(cones) {}

bool ConesSpawnStartedChecker::Check() {
    // An equality, not a plain flag: with State false the check passes until the first cone has
    // come.
    return cones_.ReadOnly().HasFirstConeOnField == Data().State;
}

GlobalFlagChecker::GlobalFlagChecker(std::shared_ptr<const GlobalFlagCheckerData> data,
                                     userdata::IMiscDataProvider& misc)
    : TutorialChecker(std::move(data)), misc_(misc) {}

bool GlobalFlagChecker::Check() {
    // Only the presence of the name counts.
    return misc_.MiscData().ReadOnly().TutorialFlags().contains(Data().FlagName);
}

}  // namespace tobrins::tutorial
