#pragma once

#include <string>

namespace tobrins::field {
class Shaft;
struct ShaftAutomateRequirementConfig;
}  // namespace tobrins::field

namespace tobrins::analytics {

// The analytics event of a shaft whose automation the player cannot afford yet, which the shaft
// automation popup reports after it has drawn such a shaft.
class IResourceEvents {
public:
    virtual ~IResourceEvents() = default;

    // requirement: the shaft's current automation requirement; requiredCardId: the card that must
    // reach the required level.
    virtual void SendNotEnoughResources(const field::Shaft& shaft,
                                        const field::ShaftAutomateRequirementConfig& requirement,
                                        const std::string& requiredCardId) = 0;

protected:
    IResourceEvents() = default;
    IResourceEvents(const IResourceEvents&) = default;
    IResourceEvents& operator=(const IResourceEvents&) = default;
};

}  // namespace tobrins::analytics
