#pragma once

namespace tobrins::config {

class ItemsUnlockConfig;

// The items each level unlocks, for services that need only them. The global configs answer from
// their current set, which a reload replaces: ask again instead of keeping the config.
class IItemsUnlockConfigProvider {
public:
    virtual ~IItemsUnlockConfigProvider() = default;

    virtual const config::ItemsUnlockConfig& ItemsUnlockConfig() const = 0;

protected:
    IItemsUnlockConfigProvider() = default;
    IItemsUnlockConfigProvider(const IItemsUnlockConfigProvider&) = default;
    IItemsUnlockConfigProvider& operator=(const IItemsUnlockConfigProvider&) = default;
};

}  // namespace tobrins::config
