#pragma once

#include <string>

namespace tobrins::userdata {

// A type told by text, as migration steps and their checks name it: the dotted full name
// ("tobrins.userdata.AuthorizationData"; for a template, the name of the template itself) and the
// name of the module that defines it.
struct SimpleType {
    std::string FullName;
    std::string AssemblyName;

    // "{FullName}, {AssemblyName}": the text a type is resolved by.
    std::string AssemblyQualifiedName() const;
    // The part of FullName after its last "." (the whole name when there is none).
    std::string Name() const;

    friend bool operator==(const SimpleType&, const SimpleType&) = default;
};

}  // namespace tobrins::userdata
