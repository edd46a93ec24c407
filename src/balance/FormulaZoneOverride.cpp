/*
 * Puts a fixed zone index on the formula zone stack at construction and takes it off once, at the
 * first Dispose or at destruction.
 */
#include "balance/FormulaZoneOverride.h"

namespace tobrins::balance {

FormulaZoneOverride::FormulaZoneOverride(FormulaZoneIndexProvider& stack, std::int32_t index)
    : stack_(&stack), index_(index) {
    stack_->Push(*this);
}

FormulaZoneOverride::~FormulaZoneOverride() {
    Dispose();
}

void FormulaZoneOverride::Dispose() {
    if (stack_ == nullptr) {
        return;
    }
    FormulaZoneIndexProvider* stack = stack_;
    stack_ = nullptr;
    stack->Remove(*this);
}

}  // namespace tobrins::balance
