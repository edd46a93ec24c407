#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "balance/FormulaException.h"
#include "balance/IFormulaEngine.h"
#include "platform/expr/Compile.h"
#include "platform/expr/Environment.h"
#include "platform/expr/Function.h"

namespace tobrins::balance {

// Owns the interpreter's environment: what every formula compiled by this engine may name.
class FormulaEngineBase : public IFormulaEngine {
public:
    FormulaEngineBase();
    ~FormulaEngineBase() override = default;
    FormulaEngineBase(const FormulaEngineBase&) = delete;
    FormulaEngineBase& operator=(const FormulaEngineBase&) = delete;

    // Compiles the expression without parameters and runs it once. Compile and run errors both
    // throw FormulaException. Compiles on every call: for formulas evaluated rarely.
    template <typename R>
    R Eval(std::string_view expression) const {
        try {
            return platform::expr::Compile<R()>(expression, {}, FormulaEnvironment())();
        } catch (const std::exception& error) {
            throw FormulaException::ForEval(expression, error.what());
        }
    }

    // A live object under `name`, replacing an earlier variable of that name: formulas keep the
    // pointer and read its members at every call, so the object must outlive them. Its type is T,
    // which must be described (a derived class registers through its described base).
    template <typename T>
    void SetVariable(std::string name, const T* object) {
        environment_.SetReference(std::move(name), object);
    }

    // The same for an object given by its description and address.
    void SetVariable(std::string name, const platform::reflect::TypeInfo& type, const void* object) {
        environment_.SetReference(std::move(name), type, object);
    }

    // A plain value under `name`, frozen into the formulas compiled while it is registered.
    template <typename V>
    requires(!std::is_pointer_v<std::decay_t<V>>) void SetVariable(std::string name, V value) {
        environment_.SetValue(std::move(name), std::move(value));
    }

    // Distinct for every engine ever made in this run, unlike an address, which a later engine
    // may reuse: a cache of compiled formulas tells by it whether they were compiled here.
    std::uint64_t Generation() const { return generation_; }

protected:
    const platform::expr::Environment& FormulaEnvironment() const override { return environment_; }
    platform::expr::Environment& MutableEnvironment() { return environment_; }

private:
    platform::expr::Environment environment_;
    std::uint64_t generation_;
};

}  // namespace tobrins::balance
