#include "balance/FormulaEngineBase.h"

namespace tobrins::balance {

namespace {

std::uint64_t NextGeneration() {
    // Main thread only, like the engines themselves.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

FormulaEngineBase::FormulaEngineBase() : generation_(NextGeneration()) {}

}  // namespace tobrins::balance
