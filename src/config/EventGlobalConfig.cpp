/*
 * Looks up and parses the configs of an event by rotation, difficulty and AB-test group.
 * Difficulty objects turn their text assets into typed configs through ParseOnce and keep the
 * outcome, while the event-wide object finds the difficulty, picks variants by magic points and
 * collects the raw assets. The difficulty variants are the exception to the caching: they are
 * parsed on each call. Lookups that miss mostly log and answer with null, false or no value, but a
 * rotation without a variants entry throws.
 */
#include "config/EventGlobalConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::config {
namespace {

const platform::log::FeatureLog kEventGlobalConfigLog{"EventGlobalConfig"};
const platform::log::FeatureLog kDifficultyLog{"EventDifficultyConfigs"};

// The config of a difficulty's text, read once: an empty text gives none, an unreadable one is
// logged and gives none as well, so a broken table never stops the event.
template <typename T>
std::shared_ptr<const T> ParseOnce(std::optional<std::shared_ptr<const T>>& cache, const std::string& text,
                                   std::string_view what) {
    // The outer optional records that a read was made, the inner pointer what it gave. A null
    // pointer inside a filled optional is therefore a kept answer: an empty or broken text is not
    // parsed again, and its error is logged once per cache.
    if (!cache) {
        try {
            cache = std::shared_ptr<const T>(EventGlobalConfig::GetObject<T>(text));
        } catch (const std::exception& error) {
            kDifficultyLog.Error("The {} cannot be read; it is left out: {}", what, error.what());
            cache = std::shared_ptr<const T>();
        }
    }
    return *cache;
}

}  // namespace

// With groups A and B listed, asking for B gives B's asset and true; asking for an unlisted C
// gives A's asset, an error log and false. The asset can thus be usable although the answer is
// false.
bool EventGlobalConfig::EventDificultyConfigs::TryGetRewardsConfigTextAsset(AbTestGroup group,
                                                                            TextAssetPointer& asset) const {
    const auto found = keyRewardsConfigAsset_.find(group);
    if (found != keyRewardsConfigAsset_.end()) {
        asset = found->second.Get();
        return true;
    }
    // The empty check must come first, as begin() of an empty map has no element to read.
    asset = keyRewardsConfigAsset_.empty() ? nullptr : keyRewardsConfigAsset_.begin()->second.Get();
    kDifficultyLog.Error("KeyRewardsConfigAsset Not Found for abTestGroup: {0}, returned default value.",
                         ToString(group));
    return false;
}

// The text is filled on false too, from the fallback asset, or left empty when no group is listed.
// Callers that need the group's own table must check the result.
bool EventGlobalConfig::EventDificultyConfigs::TryGetKeyRewardsConfigText(AbTestGroup group,
                                                                          std::string& text) const {
    TextAssetPointer asset;
    const bool found = TryGetRewardsConfigTextAsset(group, asset);
    text = GetText(asset);
    return found;
}

// This and the two crown getters below each pass their own mutable cache, which is how a const
// getter can store its first result.
std::shared_ptr<const EventRatingConfig> EventGlobalConfig::EventDificultyConfigs::EventRatingConfig() const {
    return ParseOnce(eventRatingConfig_, RatingConfigText(), "rating config");
}

std::shared_ptr<const EventCrownRewards> EventGlobalConfig::EventDificultyConfigs::EventCrownRewards() const {
    return ParseOnce(eventCrownRewards_, CrownRewardsConfigText(), "crown rewards config");
}

std::shared_ptr<const EventCrownRewardsRealRating>
EventGlobalConfig::EventDificultyConfigs::EventCrownRewardsRealRating() const {
    return ParseOnce(eventCrownRewardsRealRating_, CrownRewardsRealRatingConfigText(),
                     "real-rating crown rewards config");
}

bool EventGlobalConfig::EventDificultyConfigs::TryGetEventKeyRewards(
    AbTestGroup group, std::shared_ptr<const config::EventKeyRewards>& rewards) const {
    // Kept per group: a player of group B must never be paid the rewards group A read first.
    auto cached = eventKeyRewards_.find(group);
    // A group absent from the map has not been read yet; one present is answered from its entry,
    // even if its rewards are null.
    if (cached == eventKeyRewards_.end()) {
        std::string text;
        KeyRewardsEntry entry;
        // The flag is kept with the rewards so later calls repeat the first answer. An unlisted
        // group gets the fallback's rewards and false every time, but the missing-group error is
        // logged only on the first call.
        entry.found = TryGetKeyRewardsConfigText(group, text);
        // Starts empty on purpose: ParseOnce then always parses here, and the caching per group is
        // left to eventKeyRewards_.
        std::optional<std::shared_ptr<const config::EventKeyRewards>> parsed;
        entry.rewards = ParseOnce(parsed, text, "key rewards config");
        cached = eventKeyRewards_.emplace(group, std::move(entry)).first;
    }
    rewards = cached->second.rewards;
    return cached->second.found;
}

bool EventGlobalConfig::EventDificultyConfigs::TryGetAssets(AbTestGroup group,
                                                            std::vector<TextAssetPointer>& assets) const {
    assets.clear();
    const auto found = keyRewardsConfigAsset_.find(group);
    // Unlike TryGetRewardsConfigTextAsset, there is no fallback to the first group here, and
    // nothing is logged.
    if (found == keyRewardsConfigAsset_.end()) {
        return false;
    }
    // The order is fixed, and only the second entry depends on the group.
    assets = {RatingConfigTextAsset(), found->second.Get(), CrownRewardsConfigTextAsset(),
              CrownRewardsConfigRealRatingTextAsset()};
    return true;
}

// The caches are left alone, so a config already read keeps its old value, while one first read
// after this call comes from the new assets.
void EventGlobalConfig::EventDificultyConfigs::UpdateAssetsValues(
    TextDependency ratingConfigAsset,
    platform::json::OrderedMap<AbTestGroup, TextDependency> keyRewardsConfigAsset,
    TextDependency crownRewardsConfigAsset, TextDependency crownRewardsRealRatingConfigAsset) {
    ratingConfigAsset_ = std::move(ratingConfigAsset);
    keyRewardsConfigAsset_ = std::move(keyRewardsConfigAsset);
    crownRewardsConfigAsset_ = std::move(crownRewardsConfigAsset);
    crownRewardsRealRatingConfigAsset_ = std::move(crownRewardsRealRatingConfigAsset);
}

std::vector<std::string> EventGlobalConfig::AllRotations() const {
    std::vector<std::string> rotations;
    rotations.reserve(eventRotationsDificultiesConfigs_.size());
    for (const auto& [rotation, difficulties] : eventRotationsDificultiesConfigs_) {
        rotations.push_back(rotation);
    }
    return rotations;
}

// The pointer refers into this object's own map, so it must not outlive the asset or be deleted by
// the caller.
const EventGlobalConfig::EventDificultyConfigs* EventGlobalConfig::GetEventDifficultyConfigs(
    const std::string& rotationID, const std::string& dificultyID) const {
    const auto rotation = eventRotationsDificultiesConfigs_.find(rotationID);
    if (rotation == eventRotationsDificultiesConfigs_.end()) {
        kEventGlobalConfigLog.Error("Rotation configs not found. Rotation: {} {}", rotationID, Name);
        return nullptr;
    }
    const auto difficulty = rotation->second.find(dificultyID);
    if (difficulty == rotation->second.end()) {
        platform::log::Logger::Error("Rating config not found. Rotation: {} dificultyID: {} {}", rotationID,
                                     dificultyID, Name);
        return nullptr;
    }
    return &difficulty->second;
}

std::optional<EventVariantConfig> EventGlobalConfig::GetEventComplexityVariant(
    const std::string& rotationID, const platform::numeric::BigInteger& magicPoints) const {
    // Variants live in a map of their own, apart from the rotations' difficulties, so a rotation
    // found by GetEventDifficultyConfigs is not thereby known here.
    const auto asset = difficultyConfigsAssets_.find(rotationID);
    if (asset == difficultyConfigsAssets_.end()) {
        // Thrown outside the try below, so it reaches the caller instead of being logged.
        throw std::out_of_range("EventGlobalConfig> Has no difficulty variants for rotation " + rotationID +
                                " in " + Name);
    }
    std::shared_ptr<EventVariantsConfig> variants;
    try {
        variants = GetObject<EventVariantsConfig>(GetText(asset->second.Get()));
    } catch (const std::exception& error) {
        kEventGlobalConfigLog.Error("The difficulty variants of rotation {} in {} cannot be read: {}",
                                    rotationID, Name, error.what());
        return std::nullopt;
    }
    // An empty text, or an entry without an asset, parses to null rather than throwing, so it
    // needs its own check before variants is used.
    if (variants == nullptr) {
        kEventGlobalConfigLog.Error("The difficulty variants of rotation {} in {} are empty", rotationID,
                                    Name);
        return std::nullopt;
    }
    return variants->GetVariant(magicPoints);
}

// For two rotations of three difficulties, one of them lacking the group, the result is 5 x 4 = 20
// assets and false.
bool EventGlobalConfig::TryGetAllTextAssets(AbTestGroup group, std::vector<TextAssetPointer>& assets) const {
    assets.clear();
    bool complete = true;
    for (const auto& [rotation, difficulties] : eventRotationsDificultiesConfigs_) {
        for (const auto& [difficulty, configs] : difficulties) {
            std::vector<TextAssetPointer> four;
            if (configs.TryGetAssets(group, four)) {
                assets.insert(assets.end(), four.begin(), four.end());
            } else {
                // The loop goes on after a gap, so on false the list still holds the assets of the
                // difficulties that do have the group.
                complete = false;
            }
        }
    }
    return complete;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::EventGlobalConfig::EventDificultyConfigs)
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::EventGlobalConfig)
