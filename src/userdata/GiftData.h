#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>

#include "config/GiftConfig.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/GiftOfferData.h"

namespace tobrins::userdata {

// Saved by number: never renumber.
enum class GiftState : std::int32_t {
    None = 0,
    // Running, shown as a HUD offer.
    Activated = 1,
    // Its time ended, or its promotion closed without a purchase.
    Deactivated = 2,
    // Its promotion was bought; it waits for the player to take it, shown without an end.
    ReadyForIssue = 3,
    // Its rewards were given.
    Issued = 4,
};

inline void Describe(platform::reflect::EnumBuilder<GiftState>& type) {
    type.Name("GiftState")
        .Value("None", GiftState::None)
        .Value("Activated", GiftState::Activated)
        .Value("Deactivated", GiftState::Deactivated)
        .Value("ReadyForIssue", GiftState::ReadyForIssue)
        .Value("Issued", GiftState::Issued);
}

// One gift that a promotion activated in this mode.
class GiftData {
public:
    // The id of the gift's config.
    std::optional<std::string> Id;
    // Unix seconds of the server clock.
    std::int64_t StartTimestamp = 0;
    GiftState State = GiftState::None;
    // Copied from the config: no second gift of this id may be made.
    bool CanOnlyBeActivatedOnce = false;

    // Unix seconds: the start plus the config's timer when it has one; else 0 when the config has
    // no end day; else the local midnight (in TimeZone::Current) that begins the day EndInDayN days
    // after the local day of the start.
    std::int64_t EndPromotionTimestampCalculated(const config::GiftConfig& config) const;

    // The gift as a HUD offer; a gift ready for issue is shown without an end (0).
    GiftOfferData ToHudEntity(const config::GiftConfig& config) const;

    const std::string& IdOrEmpty() const;

    friend bool operator==(const GiftData&, const GiftData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GiftData>& type) {
        type.Name("GiftData")
            .Field("Id", &GiftData::Id, "id")
            .Field("StartTimestamp", &GiftData::StartTimestamp, "startTimestamp")
            .Field("State", &GiftData::State, "state")
            .Field("CanOnlyBeActivatedOnce", &GiftData::CanOnlyBeActivatedOnce, "canOnlyBeActivatedOnce");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::GiftData)
