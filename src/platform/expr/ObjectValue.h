#pragma once

#include <memory>

namespace tobrins::platform::reflect {
class TypeInfo;
}

namespace tobrins::platform::expr {

// A registered object while a formula runs. `object` points to it as its static type (the
// type the formula was compiled against), so that type's members apply directly; `owner`
// keeps an object alive that a getter computed (empty for objects that live elsewhere).
// A null `object` is the formula's null.
struct ObjectValue {
    const void* object = nullptr;
    const reflect::TypeInfo* type = nullptr;
    std::shared_ptr<const void> owner;
};

}  // namespace tobrins::platform::expr
