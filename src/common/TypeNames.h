#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace tobrins::common {

// Readable type names for messages.
struct TypeNames {
    // The class name without its namespaces: "TextAsset" rather than "tobrins::...::TextAsset".
    static std::string ShortName(const std::type_info& type);
    static std::string ShortName(std::type_index type);
};

}  // namespace tobrins::common
