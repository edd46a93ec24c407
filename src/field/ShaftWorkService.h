#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

// The shafts' fills, income and counts. Once built it registers itself with the formula engine as
// the variable "shaft"; formulas that read it are compiled only after that.
//
// Declared here with the counts formulas and the rock rewards read; the shaft work itself comes
// with the shafts.
class ShaftWorkService {
public:
    virtual ~ShaftWorkService() = default;

    // Every shaft on the field.
    virtual std::int32_t AllShaftsCount() const = 0;
    virtual std::int32_t AutomatedShaftsCount() const = 0;
    // Activated shafts, the smithy not counted.
    virtual std::int32_t ActivatedShaftsCount() const = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftWorkService>& type) {
        type.Name("ShaftWorkService")
            .AllFormulaReadable()
            .Property("AllShaftsCount",
                      [](const ShaftWorkService& shafts) { return shafts.AllShaftsCount(); })
            .Property("AutomatedShaftsCount",
                      [](const ShaftWorkService& shafts) { return shafts.AutomatedShaftsCount(); })
            .Property("ActivatedShaftsCount",
                      [](const ShaftWorkService& shafts) { return shafts.ActivatedShaftsCount(); });
    }

protected:
    ShaftWorkService() = default;
    ShaftWorkService(const ShaftWorkService&) = default;
    ShaftWorkService& operator=(const ShaftWorkService&) = default;
};

}  // namespace tobrins::field
