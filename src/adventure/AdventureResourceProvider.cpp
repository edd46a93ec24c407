/*
 * Finds a region's visual container by its visual type, with the first container as the fallback.
 */
#include "adventure/AdventureResourceProvider.h"

#include <cstdint>

#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

bool AdventureResourceProvider::TryGetVisualContainer(common::AdventureVisualTypes visualType,
                                                      const VisualContainer*& container) const {
    for (const auto& candidate : VisualContainers) {
        if (candidate.VisualType == visualType) {
            // Points into VisualContainers, so it holds only while that vector is unchanged.
            container = &candidate;
            return true;
        }
    }
    platform::log::Logger::Error("Adventure> Region visual container not found for visual type {}",
                                 static_cast<std::int32_t>(visualType));
    // The empty check guards front(), which is undefined on an empty vector. After false, the
    // pointer may still be usable.
    container = VisualContainers.empty() ? nullptr : &VisualContainers.front();
    return false;
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventureResourceProvider)
