#pragma once

#include <memory>

#include "config/EventsConfig.h"

namespace tobrins::balance {

// The live events of the application config. A load of the application configs replaces the
// config object, so holders keep the provider and ask again at every use; none before the first
// load.
class IEventsConfigProvider {
public:
    virtual ~IEventsConfigProvider() = default;

    virtual const std::shared_ptr<config::EventsConfig>& Events() const = 0;
};

}  // namespace tobrins::balance
