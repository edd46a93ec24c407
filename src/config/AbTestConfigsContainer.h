#pragma once

#include <memory>

#include "config/AbTestGroup.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// One config per AB-test group, for a config that ships in several group variants, in the order
// its groups were loaded. A group whose variant has no asset holds no config. Consumers pick their
// group's entry themselves.
template <typename T>
class AbTestConfigsContainer : public platform::json::OrderedMap<AbTestGroup, std::shared_ptr<T>> {
public:
    using platform::json::OrderedMap<AbTestGroup, std::shared_ptr<T>>::OrderedMap;
};

}  // namespace tobrins::config
