#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tobrins::shop {

class IAPConfig;

// Restores the non-consumable purchases the player bought before (on a new device or after a
// reinstall). There is no store on this platform yet: with such products in the catalogue the
// request is logged and goes no further, and nothing is ever marked restored.
class IAPRestoreService {
public:
    struct Hooks {
        // The info popup "Purchase_Already_Restored" with header "Restore_Purchase_Label".
        std::function<void()> showAlreadyRestored;
        // The store's restore; empty while there is no store.
        std::function<void()> restoreFromStore;
    };

    static constexpr const char* AlreadyRestoredText = "Purchase_Already_Restored";
    static constexpr const char* AlreadyRestoredHeader = "Restore_Purchase_Label";

    // The loaded catalogue, read at each restore (a reload replaces it); none: nothing to restore.
    using CatalogueSource = std::function<const IAPConfig*()>;

    IAPRestoreService(CatalogueSource catalogue, Hooks hooks);

    void RestoreIAP();
    // The store's answer: the purchases were restored.
    void MarkRestored() { isRestored_ = true; }
    bool IsRestored() const { return isRestored_; }

    std::vector<std::string> NonConsumableProducts() const;

private:
    CatalogueSource catalogue_;
    Hooks hooks_;
    bool isRestored_ = false;
};

}  // namespace tobrins::shop
