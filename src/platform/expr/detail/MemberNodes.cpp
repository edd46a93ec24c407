#include "platform/expr/detail/MemberNodes.h"

#include "platform/reflect/TypeInfo.h"

namespace tobrins::platform::expr::detail {

namespace {

// A pointer member may hold a class derived from the declared one; the registry then hands out
// the derived object. Formulas bind members of the declared class, so walk back up to it.
const void* Upcast(const reflect::TypeInfo& from, const void* object, const reflect::TypeInfo& to) {
    if (&from == &to) {
        return object;
    }
    for (const reflect::BaseType& base : from.Bases()) {
        if (const void* found = Upcast(*base.info, base.upcastConst(object), to)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

ObjectValue ObjectMemberNode::Eval(const Frame& frame) const {
    std::shared_ptr<const void> parentOwner;
    reflect::AnyValue value = access_.Read(frame, &parentOwner);
    const reflect::TypeInfo* declared = Type().object;
    if (auto* ref = std::get_if<reflect::ObjectRef>(&value)) {
        const void* object = Upcast(*ref->type, ref->Get(), *declared);
        if (object == nullptr) {
            throw EvaluationError("'" + access_.Member().Name() + "' holds a " + ref->type->Name() +
                                  ", which is no " + declared->Name());
        }
        // A getter's own result owns itself; a member stored in the object lives as long as the
        // object does, so it keeps the object's owner.
        std::shared_ptr<const void> owner =
            ref->object.use_count() != 0 ? std::move(ref->object) : std::move(parentOwner);
        return ObjectValue{object, declared, std::move(owner)};
    }
    return ObjectValue{nullptr, declared, nullptr};
}

}  // namespace tobrins::platform::expr::detail
