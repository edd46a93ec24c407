/*
 * Resolves path templates by plain text replacement; a path without the placeholder comes back
 * unchanged.
 */
#include "analytics/OstrelAnalyticsSettings.h"

namespace tobrins::analytics {

std::filesystem::path OstrelAnalyticsSettings::ProcessPath(std::string_view path,
                                                           const std::filesystem::path& persistentDirectory) {
    constexpr std::string_view placeholder = "{persistent_path}";
    const std::string directory = persistentDirectory.string();
    std::string result(path);
    // Searching goes on behind the inserted directory, so placeholder text inside the directory's
    // own name is not expanded again and again.
    for (std::size_t at = result.find(placeholder); at != std::string::npos;
         at = result.find(placeholder, at + directory.size())) {
        result.replace(at, placeholder.size(), directory);
    }
    return std::filesystem::path(result);
}

}  // namespace tobrins::analytics
