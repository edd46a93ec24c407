#pragma once

#include <cstdint>

#include "common/ShaftType.h"

namespace tobrins::balance {

// One shaft as its prices and rates read it: its kind and its level. Field shafts answer it.
class IShaftFacts {
public:
    virtual ~IShaftFacts() = default;

    virtual common::ShaftType Type() const = 0;
    virtual std::int32_t Level() const = 0;

protected:
    IShaftFacts() = default;
    IShaftFacts(const IShaftFacts&) = default;
    IShaftFacts& operator=(const IShaftFacts&) = default;
};

}  // namespace tobrins::balance
