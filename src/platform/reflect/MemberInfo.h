#pragma once

#include <string>
#include <utility>

#include "platform/reflect/AnyValue.h"
#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/FunctionRef.h"
#include "platform/reflect/MemberKind.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::platform::reflect {

// One declared member of a registered type. Every `object` argument points to an object of
// the type whose TypeInfo listed this member (inherited members adjust the pointer themselves).
class MemberInfo {
public:
    virtual ~MemberInfo() = default;
    MemberInfo(const MemberInfo&) = delete;
    MemberInfo& operator=(const MemberInfo&) = delete;

    // The name the code uses (what an expression writes after the dot).
    const std::string& Name() const { return name_; }
    // The JSON key; the name unless declared otherwise.
    const std::string& Key() const { return key_; }
    MemberKind Kind() const { return kind_; }
    const ValueType& Type() const { return *type_; }
    const AttributeSet& Attributes() const { return attributes_; }

    // Declared read-only, or a computed property without a setter.
    bool IsReadOnly() const { return readOnly_ || !HasSetter(); }
    // Whether the value can be replaced.
    bool CanSet() const { return !IsReadOnly(); }
    // Whether formulas may read it (they never write): marked on the member or on its type.
    bool IsFormulaReadable() const { return formulaReadable_; }

    // The value's storage, or nullptr when a getter computes it.
    virtual const void* Address(const void* object) const = 0;
    virtual void* Address(void* object) const = 0;

    // Calls `visit` with a pointer to the current value (a temporary for computed values).
    virtual void Visit(const void* object, FunctionRef<void(const void*)> visit) const = 0;

    // Lets `change` modify the value in place: directly in its storage when it has one,
    // otherwise on a copy from the getter that is handed to the setter afterwards.
    // Allowed when CanSet(), or when Address() is not null (filling a read-only container).
    virtual void Update(void* object, FunctionRef<void(void*)> change) const = 0;

    // The typed value, for the expression interpreter.
    virtual AnyValue GetAny(const void* object) const = 0;

protected:
    MemberInfo(std::string name, MemberKind kind, const ValueType& type)
        : name_(name), key_(std::move(name)), kind_(kind), type_(&type) {}

    virtual bool HasSetter() const = 0;

    // For members that stand for another one (an inherited member seen through a derived type).
    void CopyDeclaration(const MemberInfo& other) {
        key_ = other.key_;
        readOnly_ = other.readOnly_;
        formulaReadable_ = other.formulaReadable_;
        attributes_ = other.attributes_;
    }

private:
    template <typename T>
    friend class TypeBuilder;
    friend class TypeInfo;

    std::string name_;
    std::string key_;
    MemberKind kind_;
    const ValueType* type_;
    bool readOnly_ = false;
    bool formulaReadable_ = false;
    AttributeSet attributes_;
};

}  // namespace tobrins::platform::reflect
