#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace tobrins::platform::assets {

// Where the content system finds a catalogue, and the keys it stores it under.
struct CatalogueLocation {
    std::string id;
    std::vector<std::string> keys;
};

// The remote side of the content system: newer catalogues published after release, and the cache
// of downloaded content. A build whose catalogues are all local has nothing to check or update.
class ContentDelivery {
public:
    // The key a catalogue location carries when the catalogue has a remote copy whose hash the
    // content system compares to find updates.
    static constexpr std::string_view RemoteHashKey = "MainCatalogueRemoteHash";

    virtual ~ContentDelivery() = default;

    // The catalogue locations of the application's runtime settings; throws when they cannot be
    // read.
    virtual std::vector<CatalogueLocation> CatalogueLocations() const = 0;
    // The ids of the catalogues that have a newer remote version; fails when the check does.
    virtual task::Task<std::vector<std::string>> CheckForCatalogueUpdates() = 0;
    // Replaces exactly these catalogues by their remote versions; fails when the update does.
    virtual task::Task<> UpdateCatalogues(std::vector<std::string> ids) = 0;

    // Empties the platform's download cache.
    virtual void ClearDownloadCache() = 0;
    // Removes the downloaded bundles that no catalogue needs any more.
    virtual task::Task<> CleanBundleCache() = 0;

protected:
    ContentDelivery() = default;
    ContentDelivery(const ContentDelivery&) = default;
    ContentDelivery& operator=(const ContentDelivery&) = default;
};

}  // namespace tobrins::platform::assets
