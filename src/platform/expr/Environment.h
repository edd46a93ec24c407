#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/expr/Callable.h"
#include "platform/expr/ExprType.h"
#include "platform/expr/Node.h"
#include "platform/expr/ReferencedType.h"
#include "platform/expr/detail/CppTypes.h"
#include "platform/expr/detail/Nodes.h"
#include "platform/reflect/Registry.h"

namespace tobrins::platform::expr {

// The names a formula may use besides its parameters: variables, free functions and referenced
// types. A formula takes what is registered when it is compiled; a later change reaches only
// formulas compiled after it.
class Environment {
public:
    // Makes the node that stands for a variable in a compiled formula.
    using VariableFactory = std::function<std::unique_ptr<Node>(std::size_t position)>;

    struct Variable {
        ExprType type;
        VariableFactory make;
    };

    // A live object: formulas keep the pointer and read its members at every call. The object
    // must outlive every formula compiled with it. A null pointer registers the name and type
    // without an object; formulas compile, and fail when they run and read through it.
    template <typename T>
    void SetReference(std::string name, const T* object) {
        SetReference(std::move(name), reflect::Registry::Get<T>(), object);
    }
    void SetReference(std::string name, const reflect::TypeInfo& type, const void* object);

    // A plain value (a number, text, enumeration or a copy of a registered object), frozen into
    // the formulas compiled while it is registered.
    template <typename V>
    void SetValue(std::string name, V value) {
        using Stored = std::conditional_t<std::is_convertible_v<V, std::string> && !detail::IsPlainValue<V>,
                                          std::string, std::decay_t<V>>;
        const ExprType type = detail::ExprTypeOf<Stored>();
        if constexpr (detail::IsObjectValue<Stored>) {
            auto copy = std::make_shared<const Stored>(std::move(value));
            SetVariable(std::move(name), type, [type, copy](std::size_t position) -> std::unique_ptr<Node> {
                return std::make_unique<detail::ConstantNode<ObjectValue>>(
                    type, position, ObjectValue{copy.get(), type.object, copy});
            });
        } else {
            using Carrier = detail::CarrierOf<Stored>;
            Carrier carried = detail::FromResult<Stored>(Stored(std::move(value)));
            SetVariable(std::move(name), type,
                        [type, carried](std::size_t position) -> std::unique_ptr<Node> {
                            return std::make_unique<detail::ConstantNode<Carrier>>(type, position, carried);
                        });
        }
    }

    // A free function; several under one name are overloads, chosen by the argument types.
    // One with the same name and parameter types replaces the earlier one.
    template <typename F>
    void AddFunction(std::string name, F function) {
        AddFunction(detail::MakeCallable(std::move(name), std::move(function)));
    }
    void AddFunction(std::shared_ptr<const Callable> function);

    // Replaces a referenced type of the same name.
    void AddType(ReferencedType type);

    const Variable* FindVariable(std::string_view name) const;
    std::vector<const Callable*> FindFunctions(std::string_view name) const;
    const ReferencedType* FindType(std::string_view name) const;
    // In the order they were added.
    const std::vector<std::shared_ptr<const ReferencedType>>& Types() const { return types_; }

private:
    void SetVariable(std::string name, ExprType type, VariableFactory make);

    std::map<std::string, Variable, std::less<>> variables_;
    std::map<std::string, std::vector<std::shared_ptr<const Callable>>, std::less<>> functions_;
    std::vector<std::shared_ptr<const ReferencedType>> types_;
};

}  // namespace tobrins::platform::expr
