/*
 * Presents a list of sprite providers as one, where the order of the list decides which provider
 * answers for a name.
 */
#include "common/SpriteProviderComposite.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/log/Logger.h"

namespace tobrins::common {

bool SpriteProviderComposite::HasSprite(std::string_view name) const {
    for (const auto& provider : _spriteProviders) {
        // An empty entry is skipped, so the remaining providers are still asked.
        if (provider && provider->HasSprite(name)) {
            return true;
        }
    }
    return false;
}

std::optional<platform::assets::Sprite> SpriteProviderComposite::GetSpriteByKey(std::string_view name) const {
    if (name.empty()) {
        platform::log::Logger::Error("Invalid sprite name provided");
        return std::nullopt;
    }
    for (const auto& provider : _spriteProviders) {
        if (provider && provider->HasSprite(name)) {
            // The first provider claiming the name settles the lookup: its result is returned even
            // if empty, and later ones are not tried.
            return provider->GetSpriteByKey(name);
        }
    }
    return std::nullopt;
}

}  // namespace tobrins::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::SpriteProviderComposite)
