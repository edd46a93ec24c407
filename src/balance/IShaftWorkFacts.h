#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The shafts at work on the field as the balance reads them: how many there are and what the
// automated ones pay. The field's shaft work answers them and registers itself as the formula
// variable "shaft".
class IShaftWorkFacts {
public:
    virtual ~IShaftWorkFacts() = default;

    virtual std::int32_t AllShaftsCount() const = 0;
    virtual std::int32_t AutomatedShaftsCount() const = 0;
    // Activated shafts, the smithy not counted.
    virtual std::int32_t ActivatedShaftsCount() const = 0;
    // The coins of one fill of every automated shaft, summed; not doubled.
    virtual platform::numeric::BigInteger CalculateIncomeSumFromAutomatedShafts() const = 0;

    // Named as the service behind it, so that a formula's errors read as they always did.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IShaftWorkFacts>& type) {
        type.Name("ShaftWorkService")
            .AllFormulaReadable()
            .Property("AllShaftsCount", [](const IShaftWorkFacts& shafts) { return shafts.AllShaftsCount(); })
            .Property("AutomatedShaftsCount",
                      [](const IShaftWorkFacts& shafts) { return shafts.AutomatedShaftsCount(); })
            .Property("ActivatedShaftsCount",
                      [](const IShaftWorkFacts& shafts) { return shafts.ActivatedShaftsCount(); });
    }

protected:
    IShaftWorkFacts() = default;
    IShaftWorkFacts(const IShaftWorkFacts&) = default;
    IShaftWorkFacts& operator=(const IShaftWorkFacts&) = default;
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::IShaftWorkFacts)
