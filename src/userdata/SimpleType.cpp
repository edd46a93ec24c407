/*
 * Derives two display texts from the stored names: "a.b.C" in module "m" gives "a.b.C, m" and the
 * short name "C".
 */
#include "userdata/SimpleType.h"

#include <fmt/format.h>

namespace tobrins::userdata {

std::string SimpleType::AssemblyQualifiedName() const {
    return fmt::format("{0}, {1}", FullName, AssemblyName);
}

std::string SimpleType::Name() const {
    const std::string::size_type dot = FullName.rfind('.');
    return dot == std::string::npos ? FullName : FullName.substr(dot + 1);
}

}  // namespace tobrins::userdata
