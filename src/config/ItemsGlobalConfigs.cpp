/*
 * Adds the five shared item and magic configs to a reload, all read from the one source that
 * Current() returned, so they belong together.
 */
#include "config/ItemsGlobalConfigs.h"

#include "config/GlobalConfigLoads.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::config {

void ItemsGlobalConfigs::StageLoads(GlobalConfigLoads& loads) {
    const IGlobalConfigSource& now = loads.Current();
    loads.LoadInto(now, RareItemsConfig);
    loads.LoadInto(now, LegendaryItemsConfig);
    loads.LoadInto(now, MagicLevelsConfig);
    loads.LoadInto(now, ItemsUnlockConfig);
    loads.LoadInto(now, ItemsAndMagicConfig);
}

}  // namespace tobrins::config
