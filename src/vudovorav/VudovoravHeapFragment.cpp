/*
 * Keeps a heap's link to its spawner, redirects it through the clone map when the fragment is
 * copied, and throws instead of dereferencing a null link.
 */
#include "vudovorav/VudovoravHeapFragment.h"

#include <stdexcept>

#include "platform/engine/CloneMap.h"
#include "vudovorav/VudovoravResourcesSpawner.h"

namespace tobrins::vudovorav {

void VudovoravHeapFragment::OnCloned(const platform::engine::CloneMap& map) {
    spawner_ = map.Map(spawner_);
}

VudovoravResourcesSpawner& VudovoravHeapFragment::Spawner() const {
    if (spawner_ == nullptr) {
        throw std::invalid_argument("The heap fragment has no spawner");
    }
    return *spawner_;
}

}  // namespace tobrins::vudovorav
