#pragma once

#include <memory>

namespace tobrins::config {
class EventDamageAndHealthConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

// The running event's health config for the kinds only events have. An event's reload replaces
// the config object, so holders keep the provider and ask again at every use; none in the main
// game.
class IEventDamageAndHealthConfigProvider {
public:
    virtual ~IEventDamageAndHealthConfigProvider() = default;

    virtual const std::shared_ptr<config::EventDamageAndHealthConfig>& DamageAndHealth() const = 0;
};

}  // namespace tobrins::balance
