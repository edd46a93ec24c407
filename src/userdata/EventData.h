#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/EventType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/ComplexitySpecificConfig.h"
#include "config/EventVariantConfig.h"
#include "config/EventsConfig.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/HistoryData.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"

namespace tobrins::userdata {

// The player's rating in one past live event.
struct EventRatingHistoryEntry {
    std::string Key;
    std::int64_t Value = 0;

    friend bool operator==(const EventRatingHistoryEntry&, const EventRatingHistoryEntry&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRatingHistoryEntry>& type) {
        type.Name("EventRatingHistoryEntry")
            .Field("Key", &EventRatingHistoryEntry::Key)
            .Field("Value", &EventRatingHistoryEntry::Value);
    }
};

// The live event the player is in or last entered ("event.json" in the global directory). No
// container holds it: the events service owns the one object and loads and saves it through the
// saver itself.
class EventData final : public SavedRecord, public IMigratable {
public:
    // The event this data belongs to, which names its mode directory; the events service sets
    // the main mode's id when it finds none.
    std::optional<std::string> EventId;
    // 0 until the player has entered the event.
    std::int32_t Visits = 0;
    std::int32_t MaxWorkerLevel = 0;
    // The main game's level index, kept while an event runs.
    std::int32_t PlayerLevelInMain = 0;
    std::optional<config::EventVariantConfig> Variant;
    // Whether the magic level was still locked when the event started.
    bool WasMagicLevelLocked = false;
    // Oldest first.
    std::vector<EventRatingHistoryEntry> RatingHistory;
    HistoryData<common::RarityType> RandomCardsDropHistory;
    // The coolness score when the variant was chosen.
    std::int32_t StartCoolness = 0;
    // A variant has been chosen for the current event.
    bool IsInitialized = false;
    bool UseRealRating = false;
    bool KeysCollected = false;
    // The crown rewards of the event were paid (or found to be none); set in the same save as the
    // payout, so that a claim cut off before the record is cleared does not pay them again.
    bool CrownRewardsClaimed = false;
    // The events config as it was when the event started.
    config::EventsConfig CurrentEventConfigBackup;
    // Set when the event was entered while the adventure mode was locked.
    bool SwapCompassRewards = false;
    common::EventType LoadedEventType = common::EventType::None;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // The rotation and the available event for which the variant was chosen.
    const std::optional<std::string>& CurrentRotationID() const { return currentRotationId_; }
    const std::optional<std::string>& AvailableEventID() const { return availableEventId_; }
    // Both ids equal the stored ones, exactly.
    bool IsSameRotationAndEventForVariant(std::string_view availableEventID,
                                          std::string_view currentRotationID) const;
    void MemoriseCurrentRotationAndEventForVariant(std::string availableEventID,
                                                   std::string currentRotationID);

    // The config variants of the running event's difficulty; the shared default in the main game
    // and while no variant is chosen.
    config::ComplexitySpecificConfig GetComplexitySpecificConfig() const;

    static void Describe(platform::reflect::TypeBuilder<EventData>& type);

private:
    std::optional<std::string> currentRotationId_;
    std::optional<std::string> availableEventId_;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::EventRatingHistoryEntry)
TOBRINS_REFLECT_EXTERN(tobrins::userdata::EventData)
