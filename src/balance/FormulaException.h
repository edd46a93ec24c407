#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/IEnumerableExtensions.h"

namespace tobrins::balance {

// A formula text that does not compile, or one that fails when the engine evaluates it at once.
// Only the interpreter's message is kept, inside a message that quotes the expression.
// Header-only: the config models' formula readers throw it without linking the formula engine.
class FormulaException : public std::runtime_error {
public:
    explicit FormulaException(const std::string& message) : std::runtime_error(message) {}

    // "\nExpression:<b>"<text>"</b>\nVariables:[a, b]\nOriginalMessage:<message>"; without a list of
    // names the variables read "null".
    static FormulaException ForCompile(std::string_view expression,
                                       const std::vector<std::string>* parameterNames,
                                       std::string_view originalMessage) {
        std::string message = Quoted(expression);
        message += "\nVariables:";
        message += parameterNames != nullptr ? common::IEnumerableExtensions::JoinWithComma(*parameterNames)
                                             : "null";
        message += "\nOriginalMessage:";
        message.append(originalMessage);
        return FormulaException(message);
    }

    // "\nExpression:<b>"<text>"</b>\nOriginalMessage:<message>".
    static FormulaException ForEval(std::string_view expression, std::string_view originalMessage) {
        std::string message = Quoted(expression);
        message += "\nOriginalMessage:";
        message.append(originalMessage);
        return FormulaException(message);
    }

private:
    static std::string Quoted(std::string_view expression) {
        std::string text = "\nExpression:<b>\"";
        text.append(expression);
        text += "\"</b>";
        return text;
    }
};

}  // namespace tobrins::balance
