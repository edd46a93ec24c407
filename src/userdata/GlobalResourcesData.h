#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/RareItemType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/CrystalResource.h"
#include "userdata/EventJettonResource.h"
#include "userdata/HiddenMagicPointsResource.h"
#include "userdata/HistoryData.h"
#include "userdata/IMigratable.h"
#include "userdata/LegendaryItemsContainer.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/RareItemsContainer.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The resources shared by every mode ("resources.json" in the global directory): the magic level,
// hidden magic points, crystals, mystery pages, the rare and legendary items with the history of
// scroll payouts, and the jettons of the current live event. The objects are made once with the
// record; reading fills them in place.
//
// The proxy hands the record itself out read-only (const), so its members are read directly.
class GlobalResourcesData final : public SavedRecord, public IMigratable {
public:
    GlobalResourcesData() = default;
    GlobalResourcesData(GlobalResourcesData&&) = default;

    MagicLevelResource MagicLevel;
    HiddenMagicPointsResource HiddenMagicPoints;
    CrystalResource Crystals;
    MysteryPageResource MysteryPages;
    RareItemsContainer RareItems;
    LegendaryItemsContainer LegendaryItems;
    // The rare item types of recent scroll payouts, oldest first.
    HistoryData<common::RareItemType> ScrollsHistory;
    EventJettonResource EventJettons;

    const std::optional<std::string>& EventJettonsEventID() const { return EventJettons.EventId; }
    platform::reactive::Observable<platform::reactive::Unit> EventJettonsRedrawStream() const {
        return EventJettons.RedrawStream();
    }

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::Resources); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    // "Version" leads this file, so every member is listed among the properties after it.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalResourcesData>& type) {
        type.Name("GlobalResourcesData")
            .Property("Version", [](const GlobalResourcesData& record) { return record.Version(); })
            .Property("MagicLevel", &GlobalResourcesData::MagicLevel)
            .Key("magicLevel")
            .Property("HiddenMagicPoints", &GlobalResourcesData::HiddenMagicPoints)
            .Key("hiddenMagicPoints")
            .Property("Crystals", &GlobalResourcesData::Crystals)
            .Key("crystals")
            .Property("MysteryPages", &GlobalResourcesData::MysteryPages)
            .Key("mysteryPages")
            .Property("RareItems", &GlobalResourcesData::RareItems)
            .Key("rareItems")
            .Property("LegendaryItems", &GlobalResourcesData::LegendaryItems)
            .Key("legendaryItems")
            .Property("ScrollsHistory", &GlobalResourcesData::ScrollsHistory)
            .Key("scrollsHistory")
            .Property("EventJettons", &GlobalResourcesData::EventJettons)
            .Key("eventJettons");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::GlobalResourcesData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GlobalResourcesData>;
