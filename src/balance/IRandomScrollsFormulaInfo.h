#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tobrins::balance {

// Compiles a rare item's "randomScrollFormula": the weight of its type when won scrolls are split.
class IRandomScrollsFormulaInfo {
public:
    using ScrollsFunction = std::function<std::int32_t(float givenCount, std::int32_t historyLength,
                                                       std::int32_t foundRareItemCount)>;

    virtual ~IRandomScrollsFormulaInfo() = default;

    // Parameters "givenCount", "historyLength", "foundRareItemCount".
    virtual ScrollsFunction ParseRandomScrollsFormula(const std::string& formula) const = 0;

protected:
    IRandomScrollsFormulaInfo() = default;
    IRandomScrollsFormulaInfo(const IRandomScrollsFormulaInfo&) = default;
    IRandomScrollsFormulaInfo& operator=(const IRandomScrollsFormulaInfo&) = default;
};

}  // namespace tobrins::balance
