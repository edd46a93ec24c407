#pragma once

namespace tobrins::config {
struct ItemsAndMagicConfig;
class ItemsUnlockConfig;
class LegendaryItemsConfig;
class MagicLevelsConfig;
class RareItemsConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

// The global configs of the rare and legendary items and of the magic levels. A reload of the
// global configs replaces the config objects, so holders keep this and ask again at every use.
class IItemsAndMagicConfigs {
public:
    virtual ~IItemsAndMagicConfigs() = default;

    virtual const config::RareItemsConfig& RareItemsConfig() const = 0;
    virtual const config::LegendaryItemsConfig& LegendaryItemsConfig() const = 0;
    virtual const config::MagicLevelsConfig& MagicLevelsConfig() const = 0;
    virtual const config::ItemsUnlockConfig& ItemsUnlockConfig() const = 0;
    virtual const config::ItemsAndMagicConfig& ItemsAndMagicConfig() const = 0;
};

}  // namespace tobrins::balance
