#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "field/ConeTarget.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

// What a level remembers beyond its entities. While a level is loaded, the level record and the
// level-state provider hold this one object, so a change through either is a change of both.
struct LevelState {
    // Tobrins bought with coins on this level; the next one's price and level follow from it.
    std::int32_t BoughtWorkersCount = 0;
    // The anchors of the authored level's gates, by row (equal rows in authored order).
    std::vector<common::Int2> OriginalGatesPositions;
    // The portal surprise rewards already handed out; none until the surprise starts.
    std::optional<std::vector<std::int32_t>> SurpriseRewardsIndexes;
    std::int32_t SurpriseTotalPoints = 0;
    bool IsSurpriseNotificationShowed = false;
    bool IsPortalWasFullyVisibleOnLevelStart = false;
    bool WasSurpriseActivedOnLevelStart = false;
    // Where each cone flies, by the cones feature's key.
    platform::json::OrderedMap<std::int32_t, ConeTarget> ConesTargetPositions;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LevelState>& type) {
        type.Name("LevelState")
            .Tag("Runtime.Level.LevelState, Runtime")
            .Field("BoughtWorkersCount", &LevelState::BoughtWorkersCount)
            .Field("OriginalGatesPositions", &LevelState::OriginalGatesPositions)
            .Field("SurpriseRewardsIndexes", &LevelState::SurpriseRewardsIndexes, "surpriseRewardsIndexes")
            .Field("SurpriseTotalPoints", &LevelState::SurpriseTotalPoints, "surpriseTotalPoints")
            .Field("IsSurpriseNotificationShowed", &LevelState::IsSurpriseNotificationShowed,
                   "isSurpriseNotificationShowed")
            .Field("IsPortalWasFullyVisibleOnLevelStart", &LevelState::IsPortalWasFullyVisibleOnLevelStart,
                   "isPortalFullyVisible")
            .Field("WasSurpriseActivedOnLevelStart", &LevelState::WasSurpriseActivedOnLevelStart,
                   "wasSurpriseActivedOnLevelStart")
            .Field("ConesTargetPositions", &LevelState::ConesTargetPositions, "conesTargetPositions");
    }
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::LevelState)
