#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/AssetTraits.h"
#include "platform/audio/AudioClip.h"

namespace tobrins::platform::assets {

// A sound of the content pack, catalogue type "AudioClip". Its key is the asset key, which the
// output backend finds the file by; its length comes from a WAVE file's header, or from the entry's
// settings ("lengthSeconds") for other formats.
template <>
struct AssetTraits<audio::AudioClip> {
    static std::string_view TypeName() { return "AudioClip"; }
    static bool Accepts(std::string_view catalogueType) { return catalogueType == TypeName(); }
    static std::shared_ptr<audio::AudioClip> Read(const AssetSource& source);
};

}  // namespace tobrins::platform::assets
