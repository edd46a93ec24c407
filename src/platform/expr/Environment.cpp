/*
 * Stores the names formulas can use and looks them up. Variables are kept as factories that make a
 * constant node for a given position, while functions and types are kept as shared pointers.
 * Registering a variable or type name again replaces the earlier entry; a function is replaced
 * only when its parameter types match too, and otherwise becomes an overload.
 */
#include "platform/expr/Environment.h"

namespace tobrins::platform::expr {

void Environment::SetReference(std::string name, const reflect::TypeInfo& type, const void* object) {
    const ExprType exprType = ExprType::Object(type);
    SetVariable(std::move(name), exprType, [exprType, object](std::size_t position) -> std::unique_ptr<Node> {
        // The null third field means the node holds no share of the object, unlike SetValue, which
        // puts its copy there.
        return std::make_unique<detail::ConstantNode<ObjectValue>>(
            exprType, position, ObjectValue{object, exprType.object, nullptr});
    });
}

void Environment::SetVariable(std::string name, ExprType type, VariableFactory make) {
    variables_.insert_or_assign(std::move(name), Variable{type, std::move(make)});
}

void Environment::AddFunction(std::shared_ptr<const Callable> function) {
    auto& overloads = functions_[function->Name()];
    for (auto& existing : overloads) {
        // Return types are not compared, so a replacement may give a different result type.
        if (existing->Parameters() == function->Parameters()) {
            existing = std::move(function);
            return;
        }
    }
    overloads.push_back(std::move(function));
}

void Environment::AddType(ReferencedType type) {
    auto shared = std::make_shared<const ReferencedType>(std::move(type));
    for (auto& existing : types_) {
        if (existing->Name() == shared->Name()) {
            // Overwritten in place, so the new type takes over the old one's position in Types().
            existing = std::move(shared);
            return;
        }
    }
    types_.push_back(std::move(shared));
}

const Environment::Variable* Environment::FindVariable(std::string_view name) const {
    auto found = variables_.find(name);
    return found == variables_.end() ? nullptr : &found->second;
}

// The pointers are borrowed from the environment and follow registration order; an unknown name
// gives an empty vector.
std::vector<const Callable*> Environment::FindFunctions(std::string_view name) const {
    std::vector<const Callable*> found;
    auto overloads = functions_.find(name);
    if (overloads != functions_.end()) {
        for (const auto& function : overloads->second) {
            found.push_back(function.get());
        }
    }
    return found;
}

const ReferencedType* Environment::FindType(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->Name() == name) {
            return type.get();
        }
    }
    return nullptr;
}

}  // namespace tobrins::platform::expr
