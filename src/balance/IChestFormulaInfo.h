#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "balance/FormulaException.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the formula texts of a chest config. Each operation takes a formula text and gives
// the compiled function; what a text that does not compile gives is the formula engine's.
// The drop-chance formulas read the parameters "giveCount" and "historyLength", in that order,
// and answer a chance in percent.
class IChestFormulaInfo {
public:
    using CountFunction = std::function<std::int32_t()>;
    using AmountFunction = std::function<platform::numeric::BigInteger()>;
    using ChanceFunction = std::function<float(float giveCount, float historyLength)>;
    // "giveCount", "historyLength" and "idCount", the number of card ids to choose from.
    using CardChanceFunction = std::function<float(float giveCount, float historyLength, float idCount)>;
    // "commonCardCount", "slotsTaken".
    using SlotChanceFunction = std::function<float(float commonCardCount, float slotsTaken)>;

    virtual ~IChestFormulaInfo() = default;

    virtual CountFunction ParseTotalCardsFormula(const std::string& formula) = 0;
    virtual CountFunction ParseGuaranteedCardsFormula(const std::string& formula) = 0;

    virtual AmountFunction ParseMinElixirFormula(const std::string& formula) = 0;
    virtual AmountFunction ParseMaxElixirFormula(const std::string& formula) = 0;
    virtual AmountFunction ParseMinJettonFormula(const std::string& formula) = 0;
    virtual AmountFunction ParseMaxJettonFormula(const std::string& formula) = 0;
    virtual AmountFunction ParseScrollCountFormula(const std::string& formula) = 0;

    virtual ChanceFunction ParseScrollsDropChanceFormula(const std::string& formula) = 0;
    virtual ChanceFunction ParseJettonsDropChanceFormula(const std::string& formula) = 0;

    // The card formulas of the random cards. A reader made for the amounts alone need not answer
    // them: by default they refuse the text as the engine refuses one that does not compile.
    virtual ChanceFunction ParseCardsDropChanceFormula(const std::string& formula) { return Refuse(formula); }
    virtual CardChanceFunction ParseGuaranteedUncommonCardFormula(const std::string& formula) {
        return Refuse(formula);
    }
    virtual CardChanceFunction ParseGuaranteedRareCardFormula(const std::string& formula) {
        return Refuse(formula);
    }
    virtual CardChanceFunction ParseRandomCommonCardFormula(const std::string& formula) {
        return Refuse(formula);
    }
    virtual CardChanceFunction ParseRandomUncommonCardFormula(const std::string& formula) {
        return Refuse(formula);
    }
    virtual CardChanceFunction ParseRandomRareCardFormula(const std::string& formula) {
        return Refuse(formula);
    }
    virtual SlotChanceFunction ParseRandomCommonCardSlotFormula(const std::string& formula) {
        return Refuse(formula);
    }

private:
    [[noreturn]] static std::nullptr_t Refuse(const std::string& formula) {
        throw FormulaException::ForCompile(formula, nullptr,
                                           "this chest formula reader compiles no card formulas");
    }
};

}  // namespace tobrins::balance
