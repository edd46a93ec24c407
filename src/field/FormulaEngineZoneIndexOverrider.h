/*
 * Forwards each override request to the formula engine and hands the caller the disposable that
 * comes back, keeping no copy of it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "balance/FormulaEngine.h"
#include "field/IZoneIndexOverrider.h"

namespace tobrins::field {

// The formula engine's zone override as the field takes it.
class FormulaEngineZoneIndexOverrider final : public IZoneIndexOverrider {
public:
    explicit FormulaEngineZoneIndexOverrider(balance::FormulaEngine& formulaEngine)
        : formulaEngine_(formulaEngine) {}

    std::unique_ptr<platform::reactive::IDisposable> OverrideZoneIndex(std::int32_t zoneIndex) override {
        return formulaEngine_.OverrideZoneIndex(zoneIndex);
    }

private:
    // Not owned: the engine must outlive this object.
    balance::FormulaEngine& formulaEngine_;
};

}  // namespace tobrins::field
