#pragma once

#include <cstdint>

namespace tobrins::field::view {

// Turns an entity's level into one of the looks its view can take.
template <typename T>
class IEntityViewResolver {
public:
    virtual ~IEntityViewResolver() = default;
    virtual T Resolve(std::int32_t level) const = 0;
};

}  // namespace tobrins::field::view
