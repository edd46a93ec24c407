#pragma once

#include <memory>
#include <typeinfo>

#include "platform/reflect/ReflectFwd.h"

namespace tobrins::config {

// What a load needs to know of a config's C++ type: one load routine then serves every config,
// and a container that loads forty configs compiles one routine rather than forty.
struct ConfigType {
    const std::type_info* id = nullptr;
    const platform::reflect::ValueType* valueType = nullptr;
    // A config holding its type's defaults.
    std::shared_ptr<void> (*makeDefault)() = nullptr;

    template <typename T>
    static ConfigType Of() {
        return ConfigType{&typeid(T), &platform::reflect::ValueTypeOf<T>(),
                          [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }};
    }
};

}  // namespace tobrins::config
