#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tobrins::adventure {

class IAdventureProgressProvider;

// Whether the adventure mode is open to the player and whether the HUD may offer it now.
//
// The mode is open once any of these holds, in this order: the player owns the wizard card (the
// first card of the wizard type in the cards config, with an entry in the player's cards whose
// level is not -1); the mode was entered once; the player's level plus one reaches the adventure's
// unlock level (in a live event, the main game's level saved when the event started). It is offered
// only in the main game. Answers false until its dependencies are set.
class AdventureUnlockService {
public:
    // What the rule reads, each read afresh at every answer.
    struct Dependencies {
        IAdventureProgressProvider* Progress = nullptr;
        // The id of the first card of the wizard type in the cards config's order; none without.
        std::function<std::optional<std::string>()> WizardCardId;
        // The level of the player's entry for a card; none without an entry.
        std::function<std::optional<std::int32_t>(const std::string& cardId)> PlayerCardLevel;
        std::function<bool()> IsMainMode;
        // The stored level of the mode's persistent record (0-based).
        std::function<std::int32_t()> StoredLevel;
        // The main game's stored level saved when the running live event started.
        std::function<std::int32_t()> LevelInMainAtEventStart;
        // The adventure's unlock level of the specific parameters (1-based).
        std::function<std::int32_t()> AdventureUnlockLevel;
    };

    AdventureUnlockService() = default;
    AdventureUnlockService(const AdventureUnlockService&) = delete;
    AdventureUnlockService& operator=(const AdventureUnlockService&) = delete;
    virtual ~AdventureUnlockService() = default;

    // Once, when the scene starts, before any service is initialised.
    void SetDependencies(Dependencies dependencies);

    virtual bool IsMechanicsUnlocked() const;
    bool IsWizardCardUnlocked() const;
    // Main mode and unlocked.
    bool IsMechanicsAvailable() const;

private:
    bool IsSet() const;

    Dependencies dependencies_;
};

}  // namespace tobrins::adventure
