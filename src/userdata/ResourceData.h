#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/HistoryData.h"
#include "userdata/IMigratable.h"
#include "userdata/ResourceContainer.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The resources of one mode ("resource.json" in the mode directory): coins, elixir, cards and
// jettons, with the offline income still to collect and the bookkeeping of cards.
//
// The proxy hands the record itself out read-only (const), so its members are read directly.
class ResourceData final : public ResourceContainer, public IMigratable {
public:
    // (coins, seconds covered)
    using OfflineReward = std::pair<platform::numeric::BigInteger, std::int32_t>;

    ResourceData() = default;
    ResourceData(ResourceData&&) = default;

    // Offline shaft income offered to the player and not collected yet, oldest first.
    std::vector<OfflineReward> OfflineRewardQueue;
    // Ids of cards taken out of the cards config after the player had found them.
    std::vector<std::string> RemovedCards;
    HistoryData<common::RarityType> EventRewardsRandomCardsDropHistory;
    // By player level index, the index of the elixir formula chosen for that level's shaft bonus
    // levels.
    platform::json::OrderedMap<std::int32_t, std::int32_t> IssuedElixirBonusLevelFormulasIndex;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::ResourceData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    // The members of ResourceContainer follow the record's own ones in the file, so they are
    // declared here rather than through the base.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ResourceData>& type) {
        type.Name("ResourceData")
            .Field("OfflineRewardQueue", &ResourceData::OfflineRewardQueue)
            .Field("RemovedCards", &ResourceData::RemovedCards)
            .Field("EventRewardsRandomCardsDropHistory", &ResourceData::EventRewardsRandomCardsDropHistory,
                   "eventRewardsRandomCardsDropHistory")
            .Field("IssuedElixirBonusLevelFormulasIndex", &ResourceData::IssuedElixirBonusLevelFormulasIndex)
            .Field("Soft", &ResourceData::Soft, "soft")
            .Field("Elixirs", &ResourceData::Elixirs, "elixirs")
            .Field("ElixirsCummulative", &ResourceData::ElixirsCummulative, "elixirsCummulative")
            .Field("Cards", &ResourceData::Cards, "cards")
            .Field("Jettons", &ResourceData::Jettons, "jettons")
            .Property("Version", [](const ResourceData& record) { return record.Version(); });
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ResourceData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ResourceData>;
