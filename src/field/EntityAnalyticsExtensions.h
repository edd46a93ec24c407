#pragma once

#include <string>

namespace tobrins::field {

class Entity;

// How the analytics name what an entity gives.
struct EntityAnalyticsExtensions {
    // The entity's class as the analytics name it ("Runtime.Entities.Gem"); empty without an
    // entity or for a class without a saved name.
    static std::string ToAnalyticsName(const Entity* entity);
    // A resource's amount as decimal text, a tobrin's or a dynamite's level; empty otherwise.
    static std::string ToAnalyticsAmount(const Entity* entity);
};

}  // namespace tobrins::field
