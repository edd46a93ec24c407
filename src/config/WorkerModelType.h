#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The look of the workers. Variant2 and Variant3 are no longer produced; never renumber.
enum class WorkerModelType : std::int32_t { Variant1 = 0, Variant2 = 1, Variant3 = 2, Variant4 = 3 };

inline void Describe(platform::reflect::EnumBuilder<WorkerModelType>& type) {
    type.Name("WorkerModelType")
        .Value("Variant1", WorkerModelType::Variant1)
        .Value("Variant2", WorkerModelType::Variant2)
        .Value("Variant3", WorkerModelType::Variant3)
        .Value("Variant4", WorkerModelType::Variant4);
}

}  // namespace tobrins::config
