#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// When one HUD button unlocks: at a player level and, on that very level while the tutorial runs,
// only once a tutorial sequence has reached a step.
struct UIUnlockConfig {
    std::int32_t Level = 0;
    std::string Sequence;
    std::int32_t Step = 0;
    // The button's state once unlocked, and before.
    bool State = false;
    bool StateBeforeUnlock = false;

    std::int32_t UnlockLevel() const { return Level; }

    // previouslyUnlocked: tutorial sequence name → the step it has reached (any map with find).
    template <typename ReachedSteps>
    bool IsButtonUnlocked(std::int32_t level, bool isTutorialActive,
                          const ReachedSteps& previouslyUnlocked) const {
        if (level != Level) {
            return level > Level;
        }
        if (!isTutorialActive || Sequence.empty()) {
            return true;
        }
        const auto reached = previouslyUnlocked.find(Sequence);
        return reached != previouslyUnlocked.end() && reached->second >= Step;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UIUnlockConfig>& type) {
        type.Name("UIUnlockConfig")
            .Field("Level", &UIUnlockConfig::Level, "level")
            .Field("Sequence", &UIUnlockConfig::Sequence, "sequence")
            .Field("Step", &UIUnlockConfig::Step, "step")
            .Field("State", &UIUnlockConfig::State, "state")
            .Field("StateBeforeUnlock", &UIUnlockConfig::StateBeforeUnlock, "stateBeforeUnlock");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::UIUnlockConfig)
