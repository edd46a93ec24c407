/*
 * Joins the file named by the catalogue entry to the loader's root; whether it exists on disk is
 * not checked here.
 */
#include "platform/backend/ContentFile.h"

#include "platform/assets/AssetLoader.h"

namespace tobrins::platform::backend {

std::filesystem::path ContentFile(const std::string& key) {
    const assets::AssetLoader& loader = assets::AssetLoader::Current();
    const assets::AssetEntry* entry = loader.Catalogue().Find(key);
    return entry == nullptr ? std::filesystem::path() : loader.Root() / entry->file;
}

}  // namespace tobrins::platform::backend
