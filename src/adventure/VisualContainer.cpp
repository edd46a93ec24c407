/*
 * Picks one of a region's cell templates at random, as a pointer into Cells that holds only while
 * that vector is unchanged.
 */
#include "adventure/VisualContainer.h"

#include <cstdint>

#include "platform/device/RandomSource.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

const std::string* VisualContainer::GetRandomCell(platform::device::RandomSource& random) const {
    if (Cells.empty()) {
        return nullptr;
    }
    // The upper bound must be exclusive: three cells give 0 to 2.
    const auto index = random.NextInt(0, static_cast<std::int32_t>(Cells.size()));
    return &Cells[static_cast<std::size_t>(index)];
}

}  // namespace tobrins::adventure

TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::VisualContainer)
