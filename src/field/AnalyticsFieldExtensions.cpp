/*
 * Condenses the shafts and filled entities on the field into a few plain numbers, reading the
 * field without changing it.
 */
#include "field/AnalyticsFieldExtensions.h"

#include <algorithm>
#include <optional>

#include "common/EntityType.h"
#include "common/ShaftTypeExtensions.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/Shaft.h"

namespace tobrins::field {

ShaftsAnalyticsInfo AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(const Field& field) {
    ShaftsAnalyticsInfo info;
    for (const auto& shaft : field.GetAll<Shaft>()) {
        // Tested before activation, so the smithy's level is reported even while it is inactive,
        // and it never enters the mine counts.
        if (shaft->Type() == common::ShaftType::Smithy) {
            info.ForgeLevel = shaft->Level();
            continue;
        }
        if (!shaft->IsActivated()) {
            continue;
        }
        info.MinesLevel[common::ShaftTypeExtensions::ToAnalyticsId(shaft->Type())] = shaft->Level();
        // Counted per shaft, while MinesLevel is keyed by type, so the count can exceed the number
        // of entries.
        if (shaft->IsAutomated()) {
            ++info.AutomatedMines;
        }
    }
    return info;
}

std::int32_t AnalyticsFieldExtensions::GetMinObjectLevelForAnalytics(const Field& field) {
    // Starts empty because an initial 0 would win every comparison with a positive level. Levels
    // 4, 2 and 7 leave 4, then 2, then 2.
    std::optional<std::int32_t> lowest;
    for (const auto& entity : field.GetAll<FilledEntity>()) {
        const common::EntityType type = entity->EntityType();
        if (type == common::EntityType::Portal || type == common::EntityType::Shaft ||
            type == common::EntityType::Gate) {
            continue;
        }
        lowest = lowest ? std::min(*lowest, entity->Level()) : entity->Level();
    }
    return lowest.value_or(0);
}

}  // namespace tobrins::field
