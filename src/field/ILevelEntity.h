#pragma once

#include <cstdint>

#include "platform/reactive/Event.h"

namespace tobrins::field {

// An entity with a level: tobrins, the wizard, dynamite and everything that is filled.
class ILevelEntity {
public:
    virtual ~ILevelEntity() = default;

    // Called after every assignment of the level, changed or not.
    virtual platform::reactive::Event<ILevelEntity&>& LevelChanged() = 0;
    virtual std::int32_t Level() const = 0;
    virtual void SetLevel(std::int32_t level) = 0;

protected:
    ILevelEntity() = default;
    ILevelEntity(const ILevelEntity&) = default;
    ILevelEntity& operator=(const ILevelEntity&) = default;
};

}  // namespace tobrins::field
