#include "platform/reflect/Box.h"

#include "platform/reflect/ValueType.h"

namespace tobrins::platform::reflect {

void Box::Reset() {
    if (value_ != nullptr) {
        type_->Destroy(value_);
        value_ = nullptr;
    }
}

}  // namespace tobrins::platform::reflect
