/*
 * Places the mode's gift record on disk and answers queries about its gifts. EnumerateGifts does
 * the filtering, and the HUD map is built from its result, so both show the same gifts. The state
 * and end queries look a gift up directly and skip that filter.
 */
#include "userdata/GiftUserData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path GiftUserData::DirectoryPath() const {
    return UserDataSaver::EventDirectoryPath();
}

std::string GiftUserData::FileName() const {
    return std::string(common::Constants::Paths::Data::GiftData);
}

const platform::json::JsonSettings& GiftUserData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

// A stored gift whose state is None gives the same answer as a missing one.
GiftState GiftUserData::ReadOnly::GetState(const std::string& giftId) const {
    const auto found = Data().Data.find(giftId);
    return found == Data().Data.end() ? GiftState::None : found->second.State;
}

std::vector<GiftUserData::ReadOnly::Entry> GiftUserData::ReadOnly::EnumerateGifts(
    const config::GiftConfigs& configs) const {
    std::vector<Entry> entries;
    for (const auto& [key, gift] : Data().Data) {
        if (gift.State != GiftState::Activated && gift.State != GiftState::ReadyForIssue) {
            continue;
        }
        if (!gift.Id) {
            continue;
        }
        // The config is found by the gift's own Id, while the entry reports the map key.
        const auto config = configs.find(*gift.Id);
        if (config != configs.end()) {
            // Entry holds references, so the list is usable only while the gifts and the configs
            // passed in stay in place and unchanged.
            entries.push_back(Entry{key, gift, config->second});
        }
    }
    return entries;
}

platform::json::OrderedMap<std::string, GiftOfferData> GiftUserData::ReadOnly::GetGiftsDataAsHudEntities(
    const config::GiftConfigs& configs) const {
    platform::json::OrderedMap<std::string, GiftOfferData> entities;
    for (const Entry& entry : EnumerateGifts(configs)) {
        entities.insert_or_assign(entry.Id, entry.Gift.ToHudEntity(entry.Config));
    }
    return entities;
}

std::int64_t GiftUserData::ReadOnly::GetEndTimestampOrDefault(const config::GiftConfig& config) const {
    const auto found = Data().Data.find(config.Id);
    // The state is not looked at: a ReadyForIssue gift with start 1000 and timer 60 gives 1060
    // here but 0 as a HUD offer.
    return found == Data().Data.end() ? 0 : found->second.EndPromotionTimestampCalculated(config);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::GiftUserData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::GiftUserData>;
