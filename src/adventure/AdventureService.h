#pragma once

namespace tobrins::adventure {

// The adventure mode: its map over the mine, entered from the HUD.
//
// Declared here with what the HUD calls; the mode comes with the adventure. Until then entering
// does nothing.
class AdventureService {
public:
    AdventureService() = default;
    AdventureService(const AdventureService&) = delete;
    AdventureService& operator=(const AdventureService&) = delete;
    virtual ~AdventureService() = default;

    // Switches the game scene to the adventure map.
    virtual void RunAdventureMode() {}
};

}  // namespace tobrins::adventure
