#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/CardLevelCheckerData.h"
#include "tutorial/nodes/checkers/ConesSpawnStartedCheckerData.h"
#include "tutorial/nodes/checkers/EventCanPlayNowCheckerData.h"
#include "tutorial/nodes/checkers/FirstEventLaunchCheckerData.h"
#include "tutorial/nodes/checkers/GlobalFlagCheckerData.h"
#include "tutorial/nodes/checkers/HasEnoughJettonsForPlayingCheckerData.h"
#include "tutorial/nodes/checkers/MissingTargetLog.h"
#include "userdata/ConesUserData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
struct ParametersConfig;
}
namespace tobrins::field {
class ICardsResourceProvider;
}
namespace tobrins::userdata {
class IJettonsResourceProvider;
class IMiscDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::tutorial {

// Passes while the live event is ready to be played.
class EventCanPlayNowChecker final : public TutorialChecker<EventCanPlayNowCheckerData> {
public:
    EventCanPlayNowChecker(std::shared_ptr<const EventCanPlayNowCheckerData> data,
                           std::function<bool()> isEventReadyToPlay);

    bool Check() override;

private:
    std::function<bool()> isEventReadyToPlay_;
};

// Passes in a live event (never in the main game) on the player's first visit, before the first
// level was finished.
class FirstEventLaunchChecker final : public TutorialChecker<FirstEventLaunchCheckerData> {
public:
    FirstEventLaunchChecker(std::shared_ptr<const FirstEventLaunchCheckerData> data,
                            std::function<std::int32_t()> eventVisits,
                            const userdata::IUserDataProxy<userdata::PersistentData>& persistent);

    bool Check() override;

private:
    std::function<std::int32_t()> eventVisits_;
    const userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
};

// Passes while the player holds at least the parameters' jettons threshold of the mini-game hint.
class HasEnoughJettonsForPlayingChecker final
    : public TutorialChecker<HasEnoughJettonsForPlayingCheckerData> {
public:
    HasEnoughJettonsForPlayingChecker(const userdata::IJettonsResourceProvider& jettons,
                                      const config::ParametersConfig& parameters,
                                      std::shared_ptr<const HasEnoughJettonsForPlayingCheckerData> data);

    bool Check() override;

private:
    const userdata::IJettonsResourceProvider& jettons_;
    const config::ParametersConfig& parameters_;
};

// Passes while the player's card CardId is at least at CardLevel. A card the player does not hold
// fails, with one log line per activation.
class CardLevelChecker final : public TutorialChecker<CardLevelCheckerData> {
public:
    CardLevelChecker(std::shared_ptr<const CardLevelCheckerData> data,
                     const field::ICardsResourceProvider& cards);

    bool Check() override;
    void Initialize() override { missing_.Reset(); }

private:
    const field::ICardsResourceProvider& cards_;
    MissingTargetLog missing_;
};

// Passes while whether the first cone came onto the field equals State.
class ConesSpawnStartedChecker final : public TutorialChecker<ConesSpawnStartedCheckerData> {
public:
    ConesSpawnStartedChecker(std::shared_ptr<const ConesSpawnStartedCheckerData> data,
                             const userdata::IUserDataProxy<userdata::ConesUserData>& cones);

    bool Check() override;

private:
    const userdata::IUserDataProxy<userdata::ConesUserData>& cones_;
};

// Passes while the tutorial flag FlagName is set in the misc record.
class GlobalFlagChecker final : public TutorialChecker<GlobalFlagCheckerData> {
public:
    GlobalFlagChecker(std::shared_ptr<const GlobalFlagCheckerData> data, userdata::IMiscDataProvider& misc);

    bool Check() override;

private:
    userdata::IMiscDataProvider& misc_;
};

}  // namespace tobrins::tutorial
