#pragma once

#include <cstdint>

#include "common/EntityType.h"

namespace tobrins::balance {

// One entity that fills (rock, an in-rock item, a shaft, a gate, the portal) as its health reads it.
// Field entities that fill answer it.
class IFilledEntityFacts {
public:
    virtual ~IFilledEntityFacts() = default;

    virtual common::EntityType FilledKind() const = 0;
    virtual std::int32_t FilledLevel() const = 0;

protected:
    IFilledEntityFacts() = default;
    IFilledEntityFacts(const IFilledEntityFacts&) = default;
    IFilledEntityFacts& operator=(const IFilledEntityFacts&) = default;
};

}  // namespace tobrins::balance
