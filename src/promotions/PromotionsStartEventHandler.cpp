/*
 * Subscribes to the game's event streams and answers them by building triggers and publishing them
 * with their type. Level, zone, work and gift events, like the two direct calls for shafts,
 * publish at once, while TimeStep publishes the state triggers on each passed second and right
 * after a level is shown. The handlers share the promotion record, which holds the counters and
 * the marks of levels worked on, and the cached trigger objects that TimeStep sends. Initialize
 * has to run before any stream is heard; Dispose ends the subscriptions.
 */
#include "promotions/PromotionsStartEventHandler.h"

#include <exception>
#include <optional>
#include <utility>

#include "common/ShaftTypeReflection.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "promotions/AllNoAdsStateByRegistrationAndLevels.h"
#include "promotions/IShaftAutomateInabilitySource.h"
#include "promotions/MegaPromotionTimeWithLevelTrigger.h"
#include "promotions/PermanentNoAdsStateByRegistrationAndLevelsTrigger.h"
#include "promotions/PromotionByRegistrationAndLevelsTrigger.h"
#include "promotions/PromotionFirstShaftActivationTrigger.h"
#include "promotions/PromotionFirstShaftAutomationsTrigger.h"
#include "promotions/PromotionFirstStartWorkOnLevelTrigger.h"
#include "promotions/PromotionGiftTimerEndTrigger.h"
#include "promotions/PromotionLevelRangeTrigger.h"
#include "promotions/PromotionLevelTrigger.h"
#include "promotions/PromotionLevelWithDivisorTrigger.h"
#include "promotions/PromotionLevelWithTimeTrigger.h"
#include "promotions/PromotionLevelWithoutNoAdsTrigger.h"
#include "promotions/PromotionShaftActivationTrigger.h"
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"
#include "promotions/PromotionZoneTrigger.h"

namespace tobrins::promotions {

using common::PromotionTriggerType;

// The mega trigger starts at level 0 as a placeholder; TimeStep sets the real level before each
// send.
PromotionsStartEventHandler::PromotionsStartEventHandler(Records records,
                                                         const IShaftAutomateInabilitySource& shaftInability,
                                                         Streams streams, Sources sources)
    : records_(records),
      shaftInability_(shaftInability),
      streams_(std::move(streams)),
      sources_(std::move(sources)),
      megaTimeTrigger_(std::make_shared<MegaPromotionTimeWithLevelTrigger>(0)) {}

// The subscribed lambdas capture this, so the subscriptions must end before the members go away.
PromotionsStartEventHandler::~PromotionsStartEventHandler() {
    Dispose();
}

// Call it once per Dispose: a second call would add a second set of subscriptions, and each shaft
// popup or gift timer would then be answered twice. The no-ads stream delivers its value at
// subscription, so RebuildNoAdsPairs can already run in here and the records must be readable by
// then.
void PromotionsStartEventHandler::Initialize() {
    disposables_.Add(streams_.FirstEnter.Subscribe([this](std::int32_t value) {
        if (value == 0) {
            OnFirstEnter();
        }
    }));
    disposables_.Add(
        streams_.NewLevelShowed.Subscribe([this](std::int32_t levelIndex) { OnNewLevelShowed(levelIndex); }));
    disposables_.Add(streams_.ZoneUnlocked.Subscribe([this](std::int32_t zone) { OnZoneUnlocked(zone); }));
    disposables_.Add(streams_.WorkerAssigned.Subscribe([this] { OnWorkerAssigned(); }));
    disposables_.Add(streams_.ShaftAutomatePopupHiding.Subscribe(
        [this](common::ShaftType type) { OnShaftAutomatePopupHiding(type); }));
    disposables_.Add(streams_.AdsDisabledPermanent.Subscribe([this] { RebuildNoAdsPairs(); }));
    disposables_.Add(streams_.GiftTimerEnded.Subscribe([this](const std::string& giftId) {
        Emit(PromotionTriggerType::GiftTimerEnded, std::make_shared<PromotionGiftTimerEndTrigger>(giftId));
    }));
    disposables_.Add(streams_.SecondPassed.Subscribe([this] { TimeStep(); }));
}

void PromotionsStartEventHandler::Dispose() {
    disposables_.Clear();
}

// The test comes first because calling an empty std::function throws.
bool PromotionsStartEventHandler::Ask(const std::function<bool()>& source, bool fallback) {
    return source ? source() : fallback;
}

std::int32_t PromotionsStartEventHandler::LevelIndex() const {
    return records_.Persistent.ReadOnly().Level();
}

void PromotionsStartEventHandler::ShaftActivated(const field::Shaft& shaft) {
    const common::ShaftType type =
        sources_.ShaftTypeOf ? sources_.ShaftTypeOf(shaft) : common::ShaftType::First;
    // This pair goes out before the counter below is raised, so a listener that reads the record
    // here still finds the old count.
    Emit(PromotionTriggerType::ShaftActivation,
         std::make_shared<PromotionShaftActivationTrigger>(LevelIndex() + 1, type));
    // The raised count is stored first and then sent: with 4 in the record, 5 is saved and the
    // trigger carries 5.
    const std::int32_t count = ++records_.Promotions.ReadWrite().PromotionsEventData.ShaftActivationCount;
    Emit(PromotionTriggerType::FirstShaftActivation,
         std::make_shared<PromotionFirstShaftActivationTrigger>(count));
}

void PromotionsStartEventHandler::ShaftAutomated(const field::Shaft& shaft) {
    // Which shaft was automated plays no part; the count runs over all of them together.
    static_cast<void>(shaft);
    const std::int32_t count = ++records_.Promotions.ReadWrite().PromotionsEventData.ShaftAutomationsCount;
    Emit(PromotionTriggerType::FirstShaftAutomations,
         std::make_shared<PromotionFirstShaftAutomationsTrigger>(count));
}

// The very first entry is treated as level number 1 without asking the record for the level.
void PromotionsStartEventHandler::OnFirstEnter() {
    records_.Promotions.ReadWrite().PromotionsEventData.HasFirstWorkOnLevel.insert_or_assign(1, false);
    EmitLevelPassPairs(1);
}

void PromotionsStartEventHandler::OnNewLevelShowed(std::int32_t levelIndex) {
    // Indexes count from 0 and numbers from 1: index 4 is level number 5, which is also the key of
    // the work marks.
    const std::int32_t levelNumber = levelIndex + 1;
    // Resets the mark even if it was true, so the next worker assigned on this level triggers the
    // first-work pair again.
    records_.Promotions.ReadWrite().PromotionsEventData.HasFirstWorkOnLevel.insert_or_assign(levelNumber,
                                                                                             false);
    // The no-ads triggers take their level from the player's record, not from levelIndex. They are
    // rebuilt before TimeStep so that its immediate send does not carry the ones of the previous
    // level.
    RebuildNoAdsPairs();
    EmitLevelPassPairs(levelNumber);
    TimeStep();
}

void PromotionsStartEventHandler::OnZoneUnlocked(std::int32_t zone) {
    Emit(PromotionTriggerType::Zone, std::make_shared<PromotionZoneTrigger>(zone, LevelIndex() + 1));
}

void PromotionsStartEventHandler::OnWorkerAssigned() {
    const std::int32_t levelNumber = LevelIndex() + 1;
    const auto& worked = records_.Promotions.ReadOnly().PromotionsEventData().HasFirstWorkOnLevel;
    // A level without an entry counts as not yet worked on, just like one marked false.
    if (const auto found = worked.find(levelNumber); found != worked.end() && found->second) {
        return;
    }
    // The mark is set before the pair goes out, so another assignment caused by a listener finds
    // it true and sends nothing more.
    records_.Promotions.ReadWrite().PromotionsEventData.HasFirstWorkOnLevel.insert_or_assign(levelNumber,
                                                                                             true);
    Emit(PromotionTriggerType::FirstStartWorkOnLevel,
         std::make_shared<PromotionFirstStartWorkOnLevelTrigger>(levelNumber));
}

void PromotionsStartEventHandler::OnShaftAutomatePopupHiding(common::ShaftType type) {
    std::shared_ptr<const PromotionShaftAutomateInabilityTrigger> trigger;
    if (TryGetShaftAutomateInabilityTrigger(type, trigger)) {
        Emit(PromotionTriggerType::ShaftAutomateInability, std::move(trigger));
    }
}

// On false the trigger argument is left as the caller passed it.
bool PromotionsStartEventHandler::TryGetShaftAutomateInabilityTrigger(
    common::ShaftType type, std::shared_ptr<const PromotionShaftAutomateInabilityTrigger>& trigger) const {
    const std::int32_t levelIndex = LevelIndex();
    std::optional<IShaftAutomateInabilitySource::Inability> inability;
    try {
        inability = shaftInability_.FindInability(type, levelIndex);
    } catch (const std::exception& error) {
        // A failed lookup is logged and answered like a shaft without an inability, so the
        // exception does not reach the stream that reported the popup.
        platform::log::Logger::Error("Promotions> The {} shaft's automation needs cannot be read: {}",
                                     config::EnumName::Of(type), error.what());
        return false;
    }
    if (!inability) {
        return false;
    }
    // The strings and lists are moved out of the local result, which must not be read afterwards.
    // The level passed here is the index counted from 0, not the number.
    trigger = std::make_shared<PromotionShaftAutomateInabilityTrigger>(
        std::move(inability->RequiredCardId), inability->RequiredCardRarity,
        std::move(inability->MissingCards), std::move(inability->MissingMagicDust), levelIndex);
    return true;
}

void PromotionsStartEventHandler::EmitLevelPassPairs(std::int32_t levelNumber) {
    Emit(PromotionTriggerType::Level, std::make_shared<PromotionLevelTrigger>(levelNumber));
    Emit(PromotionTriggerType::LevelRange, std::make_shared<PromotionLevelRangeTrigger>(levelNumber));
    Emit(PromotionTriggerType::LevelWithDivisor,
         std::make_shared<PromotionLevelWithDivisorTrigger>(levelNumber));
    Emit(PromotionTriggerType::LevelWithoutNoAds,
         std::make_shared<PromotionLevelWithoutNoAdsTrigger>(
             levelNumber, records_.NoAds.ReadOnly().AreAdsDisabledPermanent()));
    // Passing a level also sends a zone pair, with zone 0; OnZoneUnlocked sends the same type with
    // the number of the unlocked zone.
    Emit(PromotionTriggerType::Zone, std::make_shared<PromotionZoneTrigger>(0, levelNumber));
}

// Builds new objects instead of changing the old ones, so a listener that kept an earlier trigger
// still sees the level and ads flag it was sent with. The flag is read here once, whereas the
// subscription is handed over as its record proxy.
void PromotionsStartEventHandler::RebuildNoAdsPairs() {
    const std::int32_t levelNumber = LevelIndex() + 1;
    const std::int64_t registrationDate = records_.FirstEnter.ReadOnly().RegistrationDate();
    const bool adsDisabled = records_.NoAds.ReadOnly().AreAdsDisabledPermanent();
    permanentNoAdsTrigger_ = std::make_shared<PermanentNoAdsStateByRegistrationAndLevelsTrigger>(
        levelNumber, registrationDate, adsDisabled);
    allNoAdsTrigger_ = std::make_shared<AllNoAdsStateByRegistrationAndLevels>(
        levelNumber, registrationDate, adsDisabled, records_.VipSubscription);
}

void PromotionsStartEventHandler::TimeStep() {
    if (!Ask(sources_.IsLevelLoaded, false) || !Ask(sources_.IsOnlyNotClosableWindowsOpened, true)) {
        return;
    }
    const std::int32_t levelIndex = LevelIndex();
    const bool tutorialActive = Ask(sources_.IsTutorialActive, false);
    // The registration pair is held back during a tutorial in whichever mode the game runs.
    if (!tutorialActive) {
        // Created on the first step without a tutorial; the registration date read then stays in
        // use, and later steps change the level alone.
        if (registrationTrigger_ == nullptr) {
            registrationTrigger_ = std::make_shared<PromotionByRegistrationAndLevelsTrigger>(
                levelIndex, records_.FirstEnter.ReadOnly().RegistrationDate());
        }
        registrationTrigger_->SetLevel(levelIndex);
        registrationTriggers_.OnNext({PromotionTriggerType::RegistrationAndLevel, registrationTrigger_});
    }
    // A tutorial outside the main mode stops the remaining pairs as well. In the main mode a
    // tutorial costs just the registration pair, and without a tutorial both modes send
    // everything.
    if (tutorialActive && !Ask(sources_.IsMainMode, true)) {
        return;
    }
    // This object is shared between sends, so a listener that keeps it sees its level change. With
    // level index 4 the mega, time and registration triggers carry 4, while the no-ads triggers
    // below carry 5.
    megaTimeTrigger_->SetLevel(levelIndex);
    Emit(PromotionTriggerType::Time, std::make_shared<PromotionLevelWithTimeTrigger>(levelIndex));
    megaTriggers_.OnNext({PromotionTriggerType::Time, megaTimeTrigger_});
    // Covers a step that comes before a level show or the ads flag has built the two triggers, so
    // that no pair goes out with a null trigger.
    if (permanentNoAdsTrigger_ == nullptr || allNoAdsTrigger_ == nullptr) {
        RebuildNoAdsPairs();
    }
    Emit(PromotionTriggerType::PermanentNoAdsStateByRegistrationAndLevels, permanentNoAdsTrigger_);
    Emit(PromotionTriggerType::AllNoAdsStateByRegistrationAndLevels, allNoAdsTrigger_);
}

// The way out for standard pairs; TimeStep sends the registration and mega pairs straight to their
// own subjects, as their pair types differ.
void PromotionsStartEventHandler::Emit(PromotionTriggerType type,
                                       std::shared_ptr<const IPromotionTrigger> trigger) {
    triggers_.OnNext({type, std::move(trigger)});
}

}  // namespace tobrins::promotions
