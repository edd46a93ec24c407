#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"

namespace tobrins::tutorial {

// One connection as the graph editor drew it. The runtime follows the ports of the records
// instead and never reads these.
struct EdgeData {
    SerializableGuid OutputNode;
    std::string OutputPortName;
    SerializableGuid InputNode;
    std::string InputPortName;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EdgeData>& type) {
        type.Name("EdgeData")
            .Field("OutputNode", &EdgeData::OutputNode)
            .Field("OutputPortName", &EdgeData::OutputPortName)
            .Field("InputNode", &EdgeData::InputNode)
            .Field("InputPortName", &EdgeData::InputPortName);
    }
};

}  // namespace tobrins::tutorial
