#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tobrins::common {

// How the start-up check for newer content catalogues ended.
struct EndLoadRecord {
    static constexpr std::string_view RemoteCheckDisabledByFirebase = "Remote Check Disabled By Firebase";
    static constexpr std::string_view RemoteCheckDisabledByBuild = "Remote Check Disabled By Build";
    static constexpr std::string_view NoInternet = "No Internet";
    static constexpr std::string_view CannotCheckCatalogForUpdates = "Cannot check catalog for updates";
    static constexpr std::string_view NoUpdates = "No updates";
    static constexpr std::string_view CannotUpdateCatalogs = "Cannot update catalogs";
    static constexpr std::string_view UpdateCompleted = "Update completed";

    std::string Reason;
    // The error of a failed check or update; empty otherwise.
    std::exception_ptr Exception;

    friend bool operator==(const EndLoadRecord&, const EndLoadRecord&) = default;

    // "EndLoadRecord { Reason = No updates, Exception =  }".
    std::string ToString() const;
};

}  // namespace tobrins::common
