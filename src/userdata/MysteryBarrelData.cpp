/*
 * Keeps bounded histories of opened mystery barrels and counts how many ad or regular ones fall
 * within a recent span of hours. Callers supply the opening times, while the counts look back from
 * the server clock, so both must use Unix seconds. Since old entries are dropped, a count never
 * sees more than the entries still kept.
 */
#include "userdata/MysteryBarrelData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <cstddef>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/ServerTime.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

namespace {

// Trims after appending, so a list that was already too long is cut back as well: 45 entries
// become 46, then the oldest 6 go and 40 stay.
template <typename T>
void AppendBounded(std::vector<T>& history, T value) {
    history.push_back(std::move(value));
    if (history.size() > MysteryBarrelData::MaxHistoryLength) {
        // The size check above keeps the end of this range from falling before begin().
        history.erase(history.begin(),
                      history.end() - static_cast<std::ptrdiff_t>(MysteryBarrelData::MaxHistoryLength));
    }
}

// Seconds as floating point, so that a fraction of an hour counts to the second.
double Since(double passedHours) {
    // With the clock at 10000 and passedHours at 1.5, the bound is 10000 - 5400 = 4600; an entry
    // at 4600 is not counted, one at 4601 is.
    return static_cast<double>(common::ServerTime::CurrentUtc()) - passedHours * 3600.0;
}

}  // namespace

std::filesystem::path MysteryBarrelData::DirectoryPath() const {
    return UserDataSaver::EventDirectoryPath();
}

std::string MysteryBarrelData::FileName() const {
    return std::string(common::Constants::Paths::Data::MysteryBarrelData);
}

const platform::json::JsonSettings& MysteryBarrelData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void MysteryBarrelData::AddToAdMysteryBarrelHistory(std::int64_t time, config::UniversalRewardType type) {
    // The pair holds the type first and the time second, the reverse of the parameters.
    AppendBounded(OpenedAdMysteryBarrelHistory, AdBarrelEntry(type, time));
}

// No time is stored here, so the count by hours relies on AddToRegularMysteryBarrelHistory being
// called as well.
void MysteryBarrelData::AddToNonAdMysteryBarrelHistory(config::UniversalRewardType type) {
    AppendBounded(OpenedNonAdMysteryBarrelHistory, type);
}

void MysteryBarrelData::AddToRegularMysteryBarrelHistory(std::int64_t time) {
    AppendBounded(OpenedRegularMysteryBarrelHistory, time);
}

int MysteryBarrelData::ReadOnly::GetOpenedAdMysteryBarrelCountFor(double passedHours) const {
    const double since = Since(passedHours);
    const auto& history = Data().OpenedAdMysteryBarrelHistory;
    return static_cast<int>(std::count_if(
        history.begin(), history.end(),
        [since](const AdBarrelEntry& entry) { return static_cast<double>(entry.second) > since; }));
}

int MysteryBarrelData::ReadOnly::GetOpenedRegularMysteryBarrelCountFor(double passedHours) const {
    const double since = Since(passedHours);
    const auto& history = Data().OpenedRegularMysteryBarrelHistory;
    return static_cast<int>(std::count_if(history.begin(), history.end(), [since](std::int64_t time) {
        return static_cast<double>(time) > since;
    }));
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::MysteryBarrelData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::MysteryBarrelData>;
