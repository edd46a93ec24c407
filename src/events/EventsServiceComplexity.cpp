// The choice of an event's rotation and difficulty variant, made for the available event until the
// player first enters it and frozen from then on until the record is cleared.

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/EnumName.h"
#include "config/EventGlobalConfig.h"
#include "config/EventVariantConfig.h"
#include "events/CoolnessService.h"
#include "events/EventComplexityService.h"
#include "events/EventsService.h"
#include "events/IEventContent.h"
#include "events/OldCoolnessService.h"
#include "platform/json/Json.h"
#include "platform/json/JsonSettings.h"
#include "platform/log/Logger.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/IRotationDataProvider.h"
#include "userdata/RotationData.h"

#if TOBRINS_DEV_BUILD
#include "events/EventIdCheck.h"
#include "events/IEventReloadService.h"
#include "userdata/CrownResource.h"
#include "userdata/FirstEnterData.h"
#include "userdata/ICrownResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"
#include "userdata/UserDataSaver.h"
#endif

namespace tobrins::events {

namespace {

// Built at the first call, so nothing here depends on the order in which globals are initialised;
// later calls share the same object.
const platform::log::FeatureLog& EventsComplexityLog() {
    static const platform::log::FeatureLog log{"EventSegmentation"};
    return log;
}

const platform::json::JsonSettings& EventsComplexityIndented() {
    static const platform::json::JsonSettings settings{.formatting = platform::json::Formatting::Indented};
    return settings;
}

// Both values stand for no event on offer. CheckUpdateComplexityVariant tests this next to the id,
// so either one is enough to stop a draw.
bool EventsServiceHasVariants(common::EventType eventType) {
    return eventType != common::EventType::None && eventType != common::EventType::Main;
}

}  // namespace

// The figure that both the complexity id and the variant are looked up by. Without the resources
// record it is 0 rather than an error, so a choice can still be made.
platform::numeric::BigInteger EventsService::GetMagicPointsForEventCalculations() const {
    if (dependencies_.GlobalResources == nullptr) {
        return platform::numeric::BigInteger(0);
    }
    const auto& resources = dependencies_.GlobalResources->ReadOnly();
    // The comparison is strict: an event whose number equals StartEventIdToUseHiddenMagicPoints
    // still goes by MagicLevel, and the next number is the first to use the hidden points.
    return GetEventId() > StartEventIdToUseHiddenMagicPoints ? resources.HiddenMagicPoints.Value()
                                                             : resources.MagicLevel.Value();
}

std::int32_t EventsService::GetEventId() const {
    return EventComplexityService::GetEventId(AvailableEventId());
}

// Judged by the event on offer, not by the one in the record. The threshold falls back to 0
// without Content, but the callers here have already returned in that case.
bool EventsService::CanUseNewSegmentationLogic() const {
    const std::int32_t firstNewLogicEvent =
        dependencies_.Content != nullptr ? dependencies_.Content->EventIdToStartNewSegmentationLogic() : 0;
    return EventComplexityService::CanUseNewSegmentationLogic(AvailableEventId(), firstNewLogicEvent);
}

// Makes the choice ahead of entry. It leaves the record alone when the player's level is too low
// or only the main game is available, so no rotation is drawn for an event that cannot be entered.
void EventsService::InitializeEventDataIfRequired(EventState state) {
    const auto& data = *eventData_;
    if (state == EventState::EventActiveButPlayerLevelIsLow || AvailableEventId() == MainEventId) {
        return;
    }
    // Entered: the choice stays as it is until the record is cleared.
    if (data.Visits != 0) {
        return;
    }
    // All three must hold for a choice to be kept. If a choice was made for Event130 and Event131
    // is now on offer, the ids differ and a new one is drawn. The rotation is not compared here;
    // CheckUpdateComplexityVariant does that.
    if (data.IsInitialized && data.Variant.has_value() && data.AvailableEventID() == AvailableEventId()) {
        return;
    }
    UpdateRotationAndComplexity();
}

// Draws a rotation, looks up its variant and writes both to the record. It does not look at
// Visits, so callers must decide first whether the choice is frozen. Each early return comes
// before the first write to the record, which then keeps its previous choice whole.
void EventsService::UpdateRotationAndComplexity() {
    if (dependencies_.Content == nullptr) {
        return;
    }
    const config::EventGlobalConfig* config = dependencies_.Content->EventGlobalConfig();
    if (config == nullptr) {
        EventsComplexityLog().Error("No event config is loaded for {}; no variant is chosen",
                                    AvailableEventId());
        return;
    }
    auto& data = *eventData_;
    // Read once, so the complexity id, the variant and the log line all rest on the same figure.
    const platform::numeric::BigInteger magicPoints = GetMagicPointsForEventCalculations();
    std::string rotationId;
    std::int32_t coolness = 0;
    if (CanUseNewSegmentationLogic()) {
        const std::string complexityId = EventComplexityService::GetComplexityId(*config, magicPoints);
        coolness = dependencies_.Coolness != nullptr ? dependencies_.Coolness->GetCoolness() : 0;
        // The draw has to come before the lookup below: its result is not returned but read back
        // from the rotation record.
        dependencies_.Content->SetRotation(availableEventType_, complexityId, coolness);
        if (dependencies_.Rotation == nullptr ||
            !dependencies_.Rotation->RotationData().ReadOnly().TryGetRotation(availableEventType_,
                                                                              rotationId)) {
            // The record keeps what it had.
            return;
        }
        EventsComplexityLog().Log("New Logic, magicPoints: {} complexityId: {} rotation: {}, coolness: {}",
                                  magicPoints.ToString(), complexityId, rotationId, coolness);
    } else {
        dependencies_.Content->SetOldRotation(availableEventType_);
        // Unlike the new logic, this path does not give up when the record holds no rotation:
        // CurrentRotationID falls back to the first one configured.
        rotationId = CurrentRotationID();
        // In the old logic the coolness plays no part in the draw; it is only logged and kept as
        // StartCoolness.
        coolness = dependencies_.OldCoolness != nullptr ? dependencies_.OldCoolness->Coolness() : 0;
        EventsComplexityLog().Log("Old Logic, magicPoints: {} rotation: {}, coolness: {}",
                                  magicPoints.ToString(), rotationId, coolness);
    }
    // Held in a local until the lookup has succeeded, so an exception cannot leave the record with
    // a new variant beside the old rotation, or the reverse.
    std::optional<config::EventVariantConfig> variant;
    try {
        variant = config->GetEventComplexityVariant(rotationId, magicPoints);
    } catch (const std::exception& error) {
        // A rotation the config has no variants for.
        EventsComplexityLog().Error("No variants for rotation {}: {}", rotationId, error.what());
        return;
    }
    data.Variant = std::move(variant);
    // Must be written together with the variant: CheckUpdateComplexityVariant compares this event
    // and rotation with the current ones to tell whether the variant still applies.
    data.MemoriseCurrentRotationAndEventForVariant(AvailableEventId(), rotationId);
    data.StartCoolness = coolness;
    // Set even if the lookup gave an empty variant; InitializeEventDataIfRequired tests the
    // variant as well, so it would then choose again.
    data.IsInitialized = true;
    data.UseRealRating = dependencies_.HasRatingServer;
    EventsComplexityLog().Log("Selected variant is: {}",
                              data.Variant.has_value() ? data.Variant->ToJson() : "null");
    RequestSaveEventData();
}

// In the main game this answers for the event on offer, inside an event for the one being played.
// The answer is checked against the configured rotations, and an unknown one is replaced and the
// replacement recorded, so this const method can change the rotation record.
std::string EventsService::CurrentRotationID() const {
    const common::EventType eventType = IsMainMode() ? availableEventType_ : CurrentEventType();
    const config::EventGlobalConfig* config =
        dependencies_.Content != nullptr ? dependencies_.Content->EventGlobalConfig() : nullptr;
    const std::vector<std::string> rotations =
        config != nullptr ? config->AllRotations() : std::vector<std::string>{};
    const std::string first = rotations.empty() ? std::string() : rotations.front();

    std::string rotation;
    if (dependencies_.Rotation == nullptr ||
        !dependencies_.Rotation->RotationData().ReadOnly().TryGetRotation(eventType, rotation)) {
        rotation = first;
    }
    // Without a config there is no list to check against, so the recorded rotation passes as it
    // is. With rotations A and B configured and C recorded, the search fails, the error is logged
    // and A is returned.
    if (std::find(rotations.begin(), rotations.end(), rotation) != rotations.end() || config == nullptr) {
        return rotation;
    }
    const std::string rotationRecord =
        dependencies_.Rotation != nullptr
            ? platform::json::ToJson(dependencies_.Rotation->RotationData().ReadOnly().Data(),
                                     EventsComplexityIndented())
            : std::string("null");
    const std::string balanceRecord =
        dependencies_.BalanceVersion != nullptr
            ? platform::json::ToJson(dependencies_.BalanceVersion->ReadOnly().Data(),
                                     EventsComplexityIndented())
            : std::string("null");
    platform::log::Logger::Error(
        "Rotation not found for Event, event: {} rotation: {}, took this rotation: {}."
        "[Debug Data] All Available rotations: {}[Debug Data] Event Global Config name: {}"
        "[Debug Data] IsMainMode: {}[Debug Data] Rotation Data: {}[Debug Data] Balance Data: {} +",
        config::EnumName::Of(eventType), rotation, first, platform::json::ToJson(rotations), config->Name,
        IsMainMode(), rotationRecord, balanceRecord);
    if (dependencies_.Rotation != nullptr) {
        // An existing entry for this event type has to be overwritten, since it may be the very
        // rotation that was just rejected.
        dependencies_.Rotation->RotationData().ReadWrite().LastIssuedVariants.insert_or_assign(eventType,
                                                                                               first);
    }
    return first;
}

// Gives the complexity config to load with, first redrawing a choice that no longer fits. If
// UpdateRotationAndComplexity gives up, the result is built from what the record already had.
config::ComplexitySpecificConfig EventsService::CheckUpdateComplexityVariant() {
    auto& data = *eventData_;
    // Once the player is in the event its variant stays, whatever the rotation record says now: the
    // event's levels, gates and shafts must not change under a player who has started them.
    const bool entered = data.Visits > 0 && data.Variant.has_value();
    // With no event on offer (back in the main game after the last one) there is no rotation to
    // draw, and the main game's configs take no variant names.
    if (AvailableEventId() == MainEventId || !EventsServiceHasVariants(availableEventType_)) {
        return data.GetComplexitySpecificConfig();
    }
    // Looked up before the entered test, so an unknown rotation is logged and replaced even for a
    // player whose variant stays.
    const std::string rotation = CurrentRotationID();
    // Before entry a changed rotation is enough for a redraw, even for the same event: a variant
    // chosen under A is dropped once the record says B.
    if (entered ||
        (data.Variant.has_value() && data.IsSameRotationAndEventForVariant(AvailableEventId(), rotation))) {
        return data.GetComplexitySpecificConfig();
    }
    platform::log::Logger::Log(
        "EventsService Recalculating Complexity AvailableEventId: {} CurrentRotationID: {}"
        "EventData AvailableEventId: {} CurrentRotationID: {}",
        AvailableEventId(), rotation, data.AvailableEventID().value_or(""),
        data.CurrentRotationID().value_or(""));
    UpdateRotationAndComplexity();
    return data.GetComplexitySpecificConfig();
}

#if TOBRINS_DEV_BUILD
// Puts the given rotation in place without a draw and restarts the available event from empty
// records. The string is taken by value because a coroutine may outlive its caller's argument.
platform::task::Task<> EventsService::ChangeRotationFromCheat(std::string newRotation) {
    const std::string eventId = AvailableEventId();
    // Checked before anything is changed, because the id names the directory deleted below.
    if (dependencies_.Content == nullptr || reloadService_ == nullptr ||
        !EventIdCheck::IsValidDirectoryName(eventId, "changing the rotation")) {
        co_return;
    }
    if (dependencies_.Rotation != nullptr) {
        dependencies_.Rotation->RotationData().ReadWrite().LastIssuedVariants.insert_or_assign(
            availableEventType_, newRotation);
    }
    if (dependencies_.Keys != nullptr) {
        auto& keys = dependencies_.Keys->KeyResource();
        keys.ReadWrite().ResetWithRedraw(platform::numeric::BigInteger(0));
        // The per-level counts are kept apart from the total, so resetting one does not empty the
        // other.
        keys.ReadWrite().KeysByLevel.clear();
        keys.ForceSave();
    }
    if (dependencies_.Crowns != nullptr) {
        dependencies_.Crowns->CrownResource().ReadWrite().ResetWithRedraw(platform::numeric::BigInteger(0));
        dependencies_.Crowns->CrownResource().ForceSave();
    }
    if (dependencies_.Saver != nullptr) {
        dependencies_.Saver->DeleteDirectory(eventId);
    }
    auto& data = *eventData_;
    // Counts as entered, so InitializeEventDataIfRequired will not replace the forced choice.
    data.Visits = 1;
    data.EventId = eventId;
    data.LoadedEventType = availableEventType_;

    const bool newLogic = CanUseNewSegmentationLogic();
    const std::int32_t coolness =
        newLogic ? (dependencies_.Coolness != nullptr ? dependencies_.Coolness->GetCoolness() : 0)
                 : (dependencies_.OldCoolness != nullptr ? dependencies_.OldCoolness->Coolness() : 0);
    const platform::numeric::BigInteger magicPoints = GetMagicPointsForEventCalculations();
    const config::EventGlobalConfig* config = dependencies_.Content->EventGlobalConfig();
    if (config != nullptr) {
        data.Variant = config->GetEventComplexityVariant(newRotation, magicPoints);
    }
    data.MemoriseCurrentRotationAndEventForVariant(eventId, newRotation);
    data.IsInitialized = true;
    data.UseRealRating = dependencies_.HasRatingServer;
    data.StartCoolness = coolness;
    RequestSaveEventData();
    // Worked out for the log line only; the variant was already chosen by rotation and magic
    // points.
    const std::string complexityId = newLogic && config != nullptr
                                         ? EventComplexityService::GetComplexityId(*config, magicPoints)
                                         : std::string("No calculation for old logic");
    EventsComplexityLog().Log("cheat change, magicPoints: {}; complexityId: {}; rotation: {}; coolness: {};",
                              magicPoints.ToString(), complexityId, newRotation, coolness);
    EventsComplexityLog().Log("Selected variant is: {}",
                              data.Variant.has_value() ? data.Variant->ToJson() : "null");
    // Copied to a local so that the callback captures this pointer and not the service, which it
    // then does not need when the reload has ended.
    auto* firstEnter = dependencies_.FirstEnter;
    co_await reloadService_->ReloadWithEventId(eventId, availableEventType_, [firstEnter]() {
        if (firstEnter != nullptr) {
            firstEnter->ReadWrite().IsFirstEnter = true;
        }
        return platform::task::Task<>::FromResult();
    });
}
#endif

}  // namespace tobrins::events
