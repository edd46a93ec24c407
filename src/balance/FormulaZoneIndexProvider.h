#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "balance/IZoneIndexProvider.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The zone formulas read as "entity.ZoneIndex": a stack of zone providers whose top answers. The
// zones service lies at the bottom for good, so the stack is never empty; overrides go on top for
// the formulas of one entity and come off again when they are disposed.
class FormulaZoneIndexProvider {
public:
    explicit FormulaZoneIndexProvider(const IZoneIndexProvider& bottom);
    FormulaZoneIndexProvider(const FormulaZoneIndexProvider&) = delete;
    FormulaZoneIndexProvider& operator=(const FormulaZoneIndexProvider&) = delete;

    std::int32_t ZoneIndex() const { return stack_.back()->Index(); }

    // Bottom first.
    const std::vector<const IZoneIndexProvider*>& Stack() const { return stack_; }

    void Push(const IZoneIndexProvider& provider);
    // Takes the provider off the stack. Overrides nest strictly, so it is the top one; one taken
    // off out of turn is logged and taken out of the middle, since leaving it behind would leave the
    // stack pointing at an object that is gone. The bottom never comes off.
    void Remove(const IZoneIndexProvider& provider);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FormulaZoneIndexProvider>& type) {
        type.Name("FormulaZoneIndexProvider")
            .AllFormulaReadable()
            .Property("ZoneIndex", &FormulaZoneIndexProvider::ZoneIndex);
    }

private:
    std::vector<const IZoneIndexProvider*> stack_;
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::FormulaZoneIndexProvider)
