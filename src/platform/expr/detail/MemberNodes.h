#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/expr/EvaluationError.h"
#include "platform/expr/detail/Nodes.h"
#include "platform/reflect/AnyValue.h"
#include "platform/reflect/MemberInfo.h"

namespace tobrins::platform::expr::detail {

// Reading a member of an object: through its registered description, so the object is only
// ever read. `source` is the text of the object's expression, for the error of a null object.
class MemberAccess {
public:
    MemberAccess(NodeOf<ObjectValue> object, const reflect::MemberInfo& member, std::string source)
        : object_(std::move(object)), member_(&member), source_(std::move(source)) {
        // A registered object reference (the usual "user.", "zone."): read it in place.
        if (object_->IsConstant()) {
            constantObject_ = static_cast<const ConstantNode<ObjectValue>&>(*object_).Value().object;
        }
    }

    // The member's value. `owner` receives what keeps the object alive when a getter made it,
    // since a member that lives inside such an object is only valid while it is.
    reflect::AnyValue Read(const Frame& frame, std::shared_ptr<const void>* owner = nullptr) const {
        if (constantObject_ != nullptr) {
            return member_->GetAny(constantObject_);
        }
        ObjectValue object = object_->Eval(frame);
        if (object.object == nullptr) {
            throw EvaluationError("'" + source_ + "' is null, so its member '" + member_->Name() +
                                  "' cannot be read");
        }
        reflect::AnyValue value = member_->GetAny(object.object);
        if (owner != nullptr) {
            *owner = std::move(object.owner);
        }
        return value;
    }

    [[noreturn]] void ThrowEmpty() const {
        throw EvaluationError("'" + source_ + "." + member_->Name() + "' has no value");
    }

    const reflect::MemberInfo& Member() const { return *member_; }

private:
    NodeOf<ObjectValue> object_;
    const void* constantObject_ = nullptr;
    const reflect::MemberInfo* member_;
    std::string source_;
};

// A member of a plain type. `Stored` is what the registry hands out (std::uint32_t for an
// unsigned member, read as long; EnumValue for an enumeration, read as its number).
template <typename T, typename Stored>
class ValueMemberNode final : public TypedNode<T> {
public:
    ValueMemberNode(ExprType type, std::size_t position, MemberAccess access)
        : TypedNode<T>(type, position), access_(std::move(access)) {}

    T Eval(const Frame& frame) const override {
        reflect::AnyValue value = access_.Read(frame);
        if (auto* stored = std::get_if<Stored>(&value)) {
            if constexpr (std::is_same_v<Stored, reflect::EnumValue>) {
                return stored->value;
            } else if constexpr (std::is_same_v<Stored, T>) {
                return std::move(*stored);
            } else {
                return T(*stored);
            }
        }
        // An empty optional.
        access_.ThrowEmpty();
    }

private:
    MemberAccess access_;
};

// A member that is an object (a nested object, a pointer, an optional object). Null when the
// pointer or optional is empty.
class ObjectMemberNode final : public TypedNode<ObjectValue> {
public:
    ObjectMemberNode(ExprType type, std::size_t position, MemberAccess access)
        : TypedNode<ObjectValue>(type, position), access_(std::move(access)) {}

    ObjectValue Eval(const Frame& frame) const override;

private:
    MemberAccess access_;
};

}  // namespace tobrins::platform::expr::detail
