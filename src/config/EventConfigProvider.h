/*
 * Gathers the five text-asset tables of a live event's rotation and makes them reachable by config
 * type. The authored fields are the source; PopulateMap clears both lookup maps and refills them
 * through Index, which files one field under its config type together with a name. Describe tells
 * the reflection layer about the base and the five fields. The lookup holds pointers into this
 * same object, so it depends on the object staying in place.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>
#include <utility>

#include "common/AssetReferenceDictionary.h"
#include "common/MappedNestedAssetObject.h"
#include "config/AbTestGroup.h"
#include "config/EventCardUnlockConfig.h"
#include "config/EventChestsConfig.h"
#include "config/EventDamageAndHealthConfig.h"
#include "config/EventRewardFromRockFillConfig.h"
#include "config/EventVariantsConfig.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The config assets that only a live event has, for one rotation of the event: per config type,
// its text assets by AB-test group. The maps are rebuilt from the authored fields whenever the
// asset is loaded.
// (Inline: the asset layer, which reads it, sits below this library.)
class EventConfigProvider
    : public common::MappedNestedAssetObject<AbTestGroup, std::string, platform::assets::TextAsset> {
public:
    static constexpr std::string_view AssetTypeName = "EventConfigProvider";

    using GroupAssets = common::AssetReferenceDictionary<AbTestGroup, platform::assets::TextAsset>;

    GroupAssets EventDamageAndHealthConfigTextAsset;
    GroupAssets EventRewardFromRockTextAsset;
    GroupAssets EventChestConfigTextAsset;
    GroupAssets EventCardUnlockConfigTextAsset;
    GroupAssets EventVariantsConfigTextAsset;

    // Leaves both maps without the five entries; they appear only once PopulateMap has run.
    EventConfigProvider() = default;

    // Clearing first makes a repeated call safe to rely on: entries from an earlier run go, and
    // each of the five types ends with one entry. A new config type needs its field, a line here
    // and a line in Describe.
    void PopulateMap() override {
        Map.clear();
        NameMapping.clear();
        Index<config::EventDamageAndHealthConfig>(EventDamageAndHealthConfigTextAsset,
                                                  "eventDamageAndHealth");
        Index<config::EventRewardFromRockFillConfig>(EventRewardFromRockTextAsset, "eventRewardFromRock");
        Index<config::EventChestsConfig>(EventChestConfigTextAsset, "eventChests");
        Index<config::EventCardUnlockConfig>(EventCardUnlockConfigTextAsset, "eventCardUnlock");
        Index<config::EventVariantsConfig>(EventVariantsConfigTextAsset, "eventVariants");
    }

    // The maps are not listed here, because PopulateMap can derive them from these fields.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventConfigProvider>& type) {
        using P = EventConfigProvider;
        type.Name("EventConfigProvider")
            .Base<common::MappedNestedAssetObject<AbTestGroup, std::string, platform::assets::TextAsset>>()
            .Field("EventDamageAndHealthConfigTextAsset", &P::EventDamageAndHealthConfigTextAsset)
            .Field("EventRewardFromRockTextAsset", &P::EventRewardFromRockTextAsset)
            .Field("EventChestConfigTextAsset", &P::EventChestConfigTextAsset)
            .Field("EventCardUnlockConfigTextAsset", &P::EventCardUnlockConfigTextAsset)
            .Field("EventVariantsConfigTextAsset", &P::EventVariantsConfigTextAsset);
    }

private:
    // T is given explicitly at each call, since the argument has the same type for all five tables
    // and cannot tell them apart.
    template <typename T>
    void Index(const Provider& assets, std::string name) {
        // Stores the address of the member, not a copy, so a later change to the field shows
        // through the map without a new PopulateMap.
        Map[typeid(T)] = &assets;
        NameMapping[typeid(T)] = std::move(name);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventConfigProvider)
