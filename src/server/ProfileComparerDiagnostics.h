#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace tobrins::server {

// The error lines of the comparers, kept out of their templates.
struct ProfileComparerDiagnostics {
    // The class name without its namespaces ("LevelProfileComparer").
    static std::string ShortTypeName(const std::type_info& type);

    static void NoLocalData(std::string_view recordType, std::string_view comparer);
    static void UnreadableLocalData(std::string_view recordType, std::string_view comparer);
    static void NoRemoteData(std::string_view recordType, std::string_view fileName,
                             std::string_view directory, std::string_view comparer);
    static void UnreadableRemoteData(std::string_view recordType, std::string_view fileName,
                                     std::string_view directory, std::string_view comparer);
};

}  // namespace tobrins::server
