/*
 * Writes the authorization diagnostic errors for records that ProfileComparer could not find or
 * read, and shortens the comparer names they contain. ProfileComparer picks the line by the side
 * and the kind of failure, then goes on with a default record, so these lines are what tells a
 * replaced record from a real one.
 */
#include "server/ProfileComparerDiagnostics.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "common/PlatformExtension.h"

namespace tobrins::server {

std::string ProfileComparerDiagnostics::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, so the pointer releases it with free, not delete. On
    // failure the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Template arguments go first, since their own "::" would mislead the search below:
    // "a::B<c::D>" becomes "a::B" and then "B", where searching first would leave "D>".
    if (const std::size_t templateStart = name.find('<'); templateStart != std::string::npos) {
        name.erase(templateStart);
    }
    if (const std::size_t scope = name.rfind("::"); scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    return name;
}

void ProfileComparerDiagnostics::NoLocalData(std::string_view recordType, std::string_view comparer) {
    common::PlatformExtension::AuthorizationDiagnosticLogError(
        fmt::format("Cannot get local user data with type: {} for comparer: {}", recordType, comparer));
}

void ProfileComparerDiagnostics::UnreadableLocalData(std::string_view recordType, std::string_view comparer) {
    common::PlatformExtension::AuthorizationDiagnosticLogError(fmt::format(
        "The local user data with type: {} was unreadable at its load; comparer: {} leaves it out",
        recordType, comparer));
}

void ProfileComparerDiagnostics::NoRemoteData(std::string_view recordType, std::string_view fileName,
                                              std::string_view directory, std::string_view comparer) {
    common::PlatformExtension::AuthorizationDiagnosticLogError(
        fmt::format("Cannot get remote user data with type: {}, name: {} and directory: {} for comparer: {}",
                    recordType, fileName, directory, comparer));
}

// Logged for the first element that matches when it is no JSON object or fails to populate; the
// comparer tries no later match.
void ProfileComparerDiagnostics::UnreadableRemoteData(std::string_view recordType, std::string_view fileName,
                                                      std::string_view directory, std::string_view comparer) {
    common::PlatformExtension::AuthorizationDiagnosticLogError(
        fmt::format("Cannot deserialize file with type: {}, name: {} and directory: {} in comparer:{}",
                    recordType, fileName, directory, comparer));
}

}  // namespace tobrins::server
