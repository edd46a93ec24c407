/*
 * Implements the live event's record: where it is saved, how its members are described, and which
 * config names its variant selects. The rotation and event ids are stored as a pair by
 * MemoriseCurrentRotationAndEventForVariant, and IsSameRotationAndEventForVariant later compares
 * against that pair.
 */
#include "userdata/EventData.h"

#include "platform/reflect/InstantiateType.h"

#include <utility>

#include "common/Constants.h"
#include "common/CurrentEvent.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/JsonAttributes.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

namespace {

// An unset id equals nothing, not even an empty given text.
bool Equals(const std::optional<std::string>& stored, std::string_view given) {
    return stored.has_value() && *stored == given;
}

}  // namespace

std::filesystem::path EventData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string EventData::FileName() const {
    return std::string(common::Constants::Paths::Data::EventData);
}

const platform::json::JsonSettings& EventData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

// False until a pair has been stored. After storing "e1" with "r1", asking for "e1" and "r1" gives
// true, while "e1" and "r2" gives false.
bool EventData::IsSameRotationAndEventForVariant(std::string_view availableEventID,
                                                 std::string_view currentRotationID) const {
    return Equals(availableEventId_, availableEventID) && Equals(currentRotationId_, currentRotationID);
}

// Both parameters are strings, so swapped arguments would still compile: the event id comes first,
// the rotation id second. Variant and IsInitialized are left alone and have to be set by the
// caller.
void EventData::MemoriseCurrentRotationAndEventForVariant(std::string availableEventID,
                                                          std::string currentRotationID) {
    availableEventId_ = std::move(availableEventID);
    currentRotationId_ = std::move(currentRotationID);
}

config::ComplexitySpecificConfig EventData::GetComplexitySpecificConfig() const {
    // The main mode is checked before the variant, so a Variant still stored from an event has no
    // effect there.
    if (common::CurrentEvent::IsMainMode() || !Variant.has_value()) {
        return config::ComplexitySpecificConfig::Default();
    }
    // The names are passed by position, so their order must follow the config's members. Each
    // missing name becomes an empty string on its own; it is not filled in from Default().
    return config::ComplexitySpecificConfig{
        Variant->ShaftAutomateConfigName.value_or(std::string()),
        Variant->GatesOnLevelsConfigName.value_or(std::string()),
        Variant->ShaftBonusLevelsConfigName.value_or(std::string()),
    };
}

// As a member function this can reach the two private ids. Where a third string is given it may
// differ from the first, as with "StartCoolness" and "startCoolness", so keep both when renaming a
// member. Version is described through a getter and has no field behind it.
void EventData::Describe(platform::reflect::TypeBuilder<EventData>& type) {
    type.Name("EventData")
        .Field("EventId", &EventData::EventId)
        .Field("Visits", &EventData::Visits)
        .Field("MaxWorkerLevel", &EventData::MaxWorkerLevel)
        .Field("PlayerLevelInMain", &EventData::PlayerLevelInMain)
        .Field("Variant", &EventData::Variant)
        .Field("CurrentRotationID", &EventData::currentRotationId_, "currentRotationID")
        .Field("AvailableEventID", &EventData::availableEventId_, "availableEventID")
        .Field("WasMagicLevelLocked", &EventData::WasMagicLevelLocked)
        .Field("RatingHistory", &EventData::RatingHistory)
        .Field("RandomCardsDropHistory", &EventData::RandomCardsDropHistory, "randomCardsDropHistory")
        .Field("StartCoolness", &EventData::StartCoolness, "startCoolness")
        .Field("IsInitialized", &EventData::IsInitialized, "isInitialized")
        .Field("UseRealRating", &EventData::UseRealRating, "useRealRating")
        .Field("KeysCollected", &EventData::KeysCollected, "keysCollected")
        .Field("CrownRewardsClaimed", &EventData::CrownRewardsClaimed, "crownRewardsClaimed")
        .Field("CurrentEventConfigBackup", &EventData::CurrentEventConfigBackup, "currentEventConfigBackup")
        .Field("SwapCompassRewards", &EventData::SwapCompassRewards, "swapCompassRewards")
        .Field("LoadedEventType", &EventData::LoadedEventType)
        .With(platform::json::EnumAsName{})
        .Property("Version", [](const EventData& record) { return record.Version(); });
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::EventRatingHistoryEntry)
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::EventData)
