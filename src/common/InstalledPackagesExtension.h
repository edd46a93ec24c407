#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::common {

// Which other applications are installed on the device, asked once per run. This platform has no
// such list, so its query answers with none.
class InstalledPackagesExtension {
public:
    using PackageQuery = std::function<std::vector<std::string>()>;

    // The other firm's game the worker AB test looks for.
    static constexpr const char* kPartnerGamePackageId = "com.partnerstudio.partnergame";

    InstalledPackagesExtension();
    explicit InstalledPackagesExtension(PackageQuery query);

    // Answered from the list taken at the first call, however the device changes later in the run.
    // A failing query fails this first call.
    bool IsPackageInstalled(std::string_view packageName);
    bool IsPartnerGameInstalled() { return IsPackageInstalled(kPartnerGamePackageId); }

    // The platform's list of installed packages; empty here.
    static std::vector<std::string> GetPackageNames();

private:
    PackageQuery query_;
    std::optional<std::set<std::string, std::less<>>> packages_;
};

}  // namespace tobrins::common
