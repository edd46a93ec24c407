/*
 * Copies a source's text into an asset that owns it, without parsing it.
 */
#include "platform/assets/TextAsset.h"

#include "platform/assets/AssetSource.h"

namespace tobrins::platform::assets {

std::shared_ptr<TextAsset> TextAsset::ReadAsset(const AssetSource& source) {
    auto asset = std::make_shared<TextAsset>();
    asset->Name = source.Name();
    // generic_string gives forward slashes on every platform.
    asset->File = source.Entry().file.generic_string();
    asset->Text = std::string(source.Text());
    return asset;
}

}  // namespace tobrins::platform::assets
