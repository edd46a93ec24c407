#pragma once

namespace tobrins::config {
class GlobalConfigContainer;
}
namespace tobrins::userdata {
class GlobalUserDataContainer;
}

namespace tobrins::startup {

// Makes the player's rare and legendary items match the item kinds of the configs now loaded: a
// kind the configs add gets its entry, a kind they dropped loses it, and every kept entry reports
// its changes through its container. Run after every load of the global configs over the records.
class GlobalUserDataSyncHelper {
public:
    GlobalUserDataSyncHelper(userdata::GlobalUserDataContainer& userDataContainer,
                             const config::GlobalConfigContainer& configContainer);
    GlobalUserDataSyncHelper(const GlobalUserDataSyncHelper&) = delete;
    GlobalUserDataSyncHelper& operator=(const GlobalUserDataSyncHelper&) = delete;

    // Then asks for a save of the global records.
    void Sync();

private:
    userdata::GlobalUserDataContainer& userDataContainer_;
    const config::GlobalConfigContainer& configContainer_;
};

}  // namespace tobrins::startup
