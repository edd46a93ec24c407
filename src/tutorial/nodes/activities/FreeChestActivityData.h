/*
 * Names the ways a step can rearrange the free-chest queue and carries the chosen one as the
 * activity's data. The enum and the struct each have their own Describe, which gives reflection
 * the names of the values and of the field.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// What a free-chest activity does to the queue.
enum class TutorialFreeChestAction : std::int32_t {
    None = 0,
    ResetQueueAndLockTheNewestChest = 1,
    UnlockAllChests = 2,
    ResetQueue = 3
};

inline void Describe(platform::reflect::EnumBuilder<TutorialFreeChestAction>& type) {
    // The pairs are written by hand, so a new enumerator needs its own line here or the
    // description will lack it.
    type.Name("TutorialFreeChestAction")
        .Value("None", TutorialFreeChestAction::None)
        .Value("ResetQueueAndLockTheNewestChest", TutorialFreeChestAction::ResetQueueAndLockTheNewestChest)
        .Value("UnlockAllChests", TutorialFreeChestAction::UnlockAllChests)
        .Value("ResetQueue", TutorialFreeChestAction::ResetQueue);
}

// Arranges the free-chest queue.
struct FreeChestActivityData : TutorialActivityData {
    TutorialFreeChestAction Action = TutorialFreeChestAction::None;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FreeChestActivityData>& type) {
        type.Name("FreeChestActivityData")
            .Base<TutorialActivityData>()
            .Field("Action", &FreeChestActivityData::Action);
    }
};

}  // namespace tobrins::tutorial
