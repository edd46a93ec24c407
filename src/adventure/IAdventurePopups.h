#pragma once

namespace tobrins::adventure {

// The adventure's popups that its rules open.
class IAdventurePopups {
public:
    virtual ~IAdventurePopups() = default;

    // Opens the premium pass popup; the caller does not wait for it.
    virtual void ShowPremiumPassPopup() = 0;

protected:
    IAdventurePopups() = default;
    IAdventurePopups(const IAdventurePopups&) = default;
    IAdventurePopups& operator=(const IAdventurePopups&) = default;
};

}  // namespace tobrins::adventure
