#include "balance/FormulaZoneIndexProvider.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>

#include "platform/log/Logger.h"

namespace tobrins::balance {

FormulaZoneIndexProvider::FormulaZoneIndexProvider(const IZoneIndexProvider& bottom) : stack_{&bottom} {}

void FormulaZoneIndexProvider::Push(const IZoneIndexProvider& provider) {
    stack_.push_back(&provider);
}

void FormulaZoneIndexProvider::Remove(const IZoneIndexProvider& provider) {
    if (stack_.size() > 1 && stack_.back() == &provider) {
        stack_.pop_back();
        return;
    }
    // Searched from the top, never reaching the bottom entry.
    const auto found = std::find(stack_.rbegin(), std::prev(stack_.rend()), &provider);
    if (found == std::prev(stack_.rend())) {
        platform::log::Logger::Error("FormulaEngine> a zone override that is not on the stack was disposed");
        return;
    }
    platform::log::Logger::Error(
        "FormulaEngine> zone override {} disposed before the {} made after it; overrides must nest",
        provider.Index(), std::distance(stack_.rbegin(), found));
    stack_.erase(std::next(found).base());
}

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::FormulaZoneIndexProvider)
