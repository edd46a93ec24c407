#pragma once

#include <cstdint>

#include "balance/FormulaZoneIndexProvider.h"
#include "balance/IZoneIndexProvider.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::balance {

// A fixed zone for the formulas run while it is on top of the engine's zone stack. Made, it is on
// the stack; disposed (or destroyed), it is off. Dispose on every path, errors included, and in the
// reverse order of making.
class FormulaZoneOverride final : public IZoneIndexProvider, public platform::reactive::IDisposable {
public:
    FormulaZoneOverride(FormulaZoneIndexProvider& stack, std::int32_t index);
    ~FormulaZoneOverride() override;
    FormulaZoneOverride(const FormulaZoneOverride&) = delete;
    FormulaZoneOverride& operator=(const FormulaZoneOverride&) = delete;

    std::int32_t Index() const override { return index_; }

    // Later calls do nothing.
    void Dispose() override;

private:
    FormulaZoneIndexProvider* stack_;
    std::int32_t index_;
};

}  // namespace tobrins::balance
