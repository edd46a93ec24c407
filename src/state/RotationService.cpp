/*
 * Draws a rotation variant for a live event and keeps it in the rotation record. The search
 * narrows from event to complexity to coolness band, and the band's weights feed a weighted draw.
 * A missing key on the way falls back to the first entry where there is one, except for an unknown
 * event, which ends the call. Every early return happens before the record is touched, so the
 * previous variant stays in force and no change is signalled.
 */
#include "state/RotationService.h"

#include "common/WeightedBag.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "state/GlobalConfigContainer.h"

namespace tobrins::state {

using platform::log::Logger;

RotationService::RotationService(const GlobalConfigContainer& config,
                                 userdata::IUserDataProxy<userdata::RotationData>& record)
    : config_(config), record_(record) {}

void RotationService::SetRotation(common::EventType eventType, const std::string& complexityId,
                                  std::int32_t coolness) {
    const std::string eventName = config::EnumName::Of(eventType);
    const config::RotationConfig& table = config_.CoolnessConfig().Rotation;
    const auto eventRotations = table.find(eventType);
    if (eventRotations == table.end()) {
        Logger::Error("RotationService FATAL Issue rotation config Not Found for event: {0}", eventName);
        return;
    }
    const auto& complexities = eventRotations->second;
    auto complexity = complexities.find(complexityId);
    if (complexity == complexities.end()) {
        if (complexities.empty()) {
            Logger::Error("RotationService Complexity Id:{0} Not Found for event: {1}", complexityId,
                          eventName);
            return;
        }
        // The first entry in the map's own order stands in, whatever its id.
        complexity = complexities.begin();
        Logger::Error("RotationService Complexity Id:{0} Not Found for event: {1}. Take default value.",
                      complexityId, eventName);
    }
    const std::vector<config::Rotation>& bands = complexity->second;
    if (bands.empty()) {
        Logger::Error("RotationService Event: {0} ComplexityId: {1} has no rotations to draw from", eventName,
                      complexityId);
        return;
    }
    const config::Rotation* rotation = nullptr;
    for (const config::Rotation& band : bands) {
        // The first matching band wins, so their order in the config matters where bands overlap.
        if (band.MatchWithCoolness(coolness)) {
            rotation = &band;
            break;
        }
    }
    if (rotation == nullptr) {
        rotation = &bands.front();
        Logger::Error(
            "RotationService Event: {0} ComplexityId: {1} Coolness Not In Range: {2}. Take default value.",
            eventName, complexityId, coolness);
    }
    // Checked before the draw because the fallback below reads the first weight, which an empty
    // table does not have.
    if (rotation->Weights.empty()) {
        Logger::Error("RotationService Event: {0} ComplexityId: {1} Coolness: {2} has no rotation weights",
                      eventName, complexityId, coolness);
        return;
    }
    common::WeightedBag<std::string> bag(rotation->Weights);
    std::string rotationId;
    if (!bag.GetFromBag(rotationId)) {
        // This fallback is fixed, not random: it takes the first id in the table, whatever its
        // weight.
        rotationId = rotation->Weights.begin()->first;
        Logger::Error(
            "RotationService Event: {0} ComplexityId: {1} Coolness: {2} "
            "Can't Calculate Bag. Take default value.",
            eventName, complexityId, coolness);
    }
    if (rotationId.empty()) {
        Logger::Error("RotationService Calculated Rotation Id is NULL or EMPTY: {}", rotationId);
    }
    userdata::RotationData& record = record_.ReadWrite();
    // The three maps share the event as key and are written together, so the coolness and
    // complexity belong to the variant beside them. Each new draw replaces the event's earlier
    // entries.
    record.LastIssuedVariants.insert_or_assign(eventType, rotationId);
    record.CoolnessOnLastIssuedVariant.insert_or_assign(eventType, coolness);
    // Stores the id that was asked for, even when another complexity's bands were used in its
    // place.
    record.ComplexityIdOnLastIssuedVariant.insert_or_assign(eventType, complexityId);
    record_.RequestSave();
    Logger::Log("Event Configs Rotation> New rotation is set!: {}", rotationId);
    // Signalled last, so a subscriber that calls TryGetRotation at once gets the new variant.
    onRotationChangesSubject_.OnNext();
}

bool RotationService::TryGetRotation(common::EventType eventType, std::string& rotationId) const {
    // Reads the record and draws nothing, so repeated calls agree until the record changes.
    return record_.ReadOnly().TryGetRotation(eventType, rotationId);
}

}  // namespace tobrins::state
