#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ConesRewardsHistory.h"
#include "userdata/CurrentConesRewardLine.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The cones reward line of one mode ("conesData.json" in the mode directory): the running line,
// the lines finished before it, and a few flags of the feature.
//
// The record is its own read-only view (seen const): the mode container reads and repairs its
// current line directly.
class ConesUserData final : public SavedRecord {
public:
    CurrentConesRewardLine CurrentLine;
    ConesRewardsHistory::Elements History;
    // The first cone has appeared on the field.
    bool HasFirstConeOnField = false;
    // A line has ended at least once; never cleared.
    bool WasFirstConeEventEnd = false;
    // Obsolete: read from old files, never set by the game.
    std::string LastConesStartEventID;
    // False in the line's final phase, when no more cones spawn.
    bool IsCanSpawnCones = true;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::ConesData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    const CurrentConesRewardLine& Line() const { return CurrentLine; }
    // The id of the line that ended last; empty when none has.
    std::string LastLine() const;
    bool HasActiveLine() const { return CurrentLine.IsLineActive(); }
    // The line's end lies before now by the game clock.
    bool LineTimerEnded() const;
    bool IsTimerEnded() const { return LineTimerEnded(); }
    bool HasActiveNotEndedLine() const { return HasActiveLine() && !LineTimerEnded(); }
    // The moment an hour before the running line ends, while that moment is still ahead; 0
    // otherwise.
    std::int64_t TimestampBeforeOneHourUntilEnd() const;
    bool IsPreFinalState() const { return !IsCanSpawnCones; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesUserData>& type) {
        type.Name("ConesUserData")
            .Field("CurrentLine", &ConesUserData::CurrentLine, "currentLine")
            .Field("History", &ConesUserData::History, "history")
            .Field("HasFirstConeOnField", &ConesUserData::HasFirstConeOnField, "started")
            .Field("WasFirstConeEventEnd", &ConesUserData::WasFirstConeEventEnd, "wasFirstConeEventEnd")
            .Field("LastConesStartEventID", &ConesUserData::LastConesStartEventID, "lastConesStartEventID")
            .Field("IsCanSpawnCones", &ConesUserData::IsCanSpawnCones, "isCanSpawnCones");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ConesUserData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConesUserData>;
