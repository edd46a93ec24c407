/*
 * Answers membership questions from a sorted set that the first lookup fills by running the
 * injected query; later lookups reuse the set, even an empty one.
 */
#include "common/InstalledPackagesExtension.h"

#include <utility>

namespace tobrins::common {

InstalledPackagesExtension::InstalledPackagesExtension()
    : query_(&InstalledPackagesExtension::GetPackageNames) {}

InstalledPackagesExtension::InstalledPackagesExtension(PackageQuery query) : query_(std::move(query)) {}

std::vector<std::string> InstalledPackagesExtension::GetPackageNames() {
    return {};
}

bool InstalledPackagesExtension::IsPackageInstalled(std::string_view packageName) {
    if (!packages_) {
        std::set<std::string, std::less<>> packages;
        if (query_) {
            for (std::string& name : query_()) {
                packages.insert(std::move(name));
            }
        }
        // Stored only after the query has returned, so a query that throws leaves packages_ unset
        // and the next call asks again.
        packages_ = std::move(packages);
    }
    return packages_->find(packageName) != packages_->end();
}

}  // namespace tobrins::common
