#pragma once

namespace tobrins::userdata {

// The save of a whole set of records (the current mode's, or the player's global ones), for
// services that change several records at once or must have them on disk before they go on.
class IUserDataSaving {
public:
    virtual ~IUserDataSaving() = default;

    // Hands every dirty record of the set to the saver's buffer.
    virtual void RequestSave() = 0;
    // RequestSave, then the saver writes its whole buffer now (which may hold records of others).
    virtual void ForceSave() = 0;

protected:
    IUserDataSaving() = default;
    IUserDataSaving(const IUserDataSaving&) = default;
    IUserDataSaving& operator=(const IUserDataSaving&) = default;
};

}  // namespace tobrins::userdata
