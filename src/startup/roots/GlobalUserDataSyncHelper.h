#pragma once

namespace tobrins::state {
class GlobalConfigContainer;
class GlobalUserDataContainer;
}  // namespace tobrins::state

namespace tobrins::startup {

// Makes the player's rare and legendary items match the item kinds of the configs now loaded: a
// kind the configs add gets its entry, a kind they dropped loses it, and every kept entry reports
// its changes through its container. Run after every load of the global configs over the records.
class GlobalUserDataSyncHelper {
public:
    GlobalUserDataSyncHelper(state::GlobalUserDataContainer& userDataContainer,
                             const state::GlobalConfigContainer& configContainer);
    GlobalUserDataSyncHelper(const GlobalUserDataSyncHelper&) = delete;
    GlobalUserDataSyncHelper& operator=(const GlobalUserDataSyncHelper&) = delete;

    // Then asks for a save of the global records.
    void Sync();

private:
    state::GlobalUserDataContainer& userDataContainer_;
    const state::GlobalConfigContainer& configContainer_;
};

}  // namespace tobrins::startup
