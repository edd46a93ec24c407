#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/ContentDelivery.h"

namespace tobrins::platform::assets {

// This build's content system: one catalogue, the content pack's, read from the disk. It has no
// remote copy, so there is never anything to check, update or clean.
class LocalContentDelivery final : public ContentDelivery {
public:
    // The location of the catalogue of this loader.
    explicit LocalContentDelivery(const AssetLoader& loader) : loader_(loader) {}

    std::vector<CatalogueLocation> CatalogueLocations() const override;
    task::Task<std::vector<std::string>> CheckForCatalogueUpdates() override;
    task::Task<> UpdateCatalogues(std::vector<std::string> ids) override;
    void ClearDownloadCache() override {}
    task::Task<> CleanBundleCache() override { return task::Task<>::FromResult(); }

private:
    const AssetLoader& loader_;
};

}  // namespace tobrins::platform::assets
