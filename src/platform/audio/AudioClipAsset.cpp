/*
 * Makes a clip from the asset's key and a length in seconds, without keeping the samples.
 */
#include "platform/audio/AudioClipAsset.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetSource.h"
#include "platform/audio/WavHeader.h"
#include "platform/json/Value.h"

namespace tobrins::platform::assets {

std::shared_ptr<audio::AudioClip> AssetTraits<audio::AudioClip>::Read(const AssetSource& source) {
    std::optional<double> length;
    const json::Value& settings = source.Entry().settings;
    // A numeric setting wins over the file: with lengthSeconds 2.5 the header is not read. A
    // setting of another type counts as absent.
    if (const json::Value* given = settings.IsObject() ? settings.Find("lengthSeconds") : nullptr;
        given != nullptr && given->IsNumber()) {
        length = given->AsDouble();
    } else if (const std::optional<audio::WavHeader> header = audio::WavHeader::Read(source.Bytes())) {
        length = header->LengthSeconds();
    }
    // Both origins are checked alike, so a negative setting fails the load and does not fall back
    // to the header. Zero is accepted.
    if (!length.has_value() || !std::isfinite(*length) || *length < 0.0) {
        throw AssetLoadError(fmt::format("The sound \"{}\" ({}) is no WAVE file and gives no lengthSeconds",
                                         source.Key(), source.Entry().file.string()));
    }
    return std::make_shared<audio::AudioClip>(audio::AudioClip{source.Key(), *length});
}

}  // namespace tobrins::platform::assets
