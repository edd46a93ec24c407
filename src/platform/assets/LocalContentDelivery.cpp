/*
 * Answers from the local disk alone, so no operation here waits for a download.
 */
#include "platform/assets/LocalContentDelivery.h"

#include <stdexcept>

namespace tobrins::platform::assets {

std::vector<CatalogueLocation> LocalContentDelivery::CatalogueLocations() const {
    // The keys leave out RemoteHashKey, which would announce a remote copy.
    return {CatalogueLocation{(loader_.Root() / AssetCatalogue::FileName).string(), {"MainCatalogue"}}};
}

task::Task<std::vector<std::string>> LocalContentDelivery::CheckForCatalogueUpdates() {
    return task::Task<std::vector<std::string>>::FromResult({});
}

task::Task<> LocalContentDelivery::UpdateCatalogues(std::vector<std::string> ids) {
    // Updating nothing succeeds, so the empty list from CheckForCatalogueUpdates can be passed
    // straight on.
    if (ids.empty()) {
        return task::Task<>::FromResult();
    }
    return task::Task<>::FromException(
        std::make_exception_ptr(std::runtime_error("the content pack has no remote catalogue to update")));
}

}  // namespace tobrins::platform::assets
