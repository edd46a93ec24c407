#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tutorial/graph/EdgeData.h"
#include "tutorial/graph/TutorialObjectData.h"
#include "tutorial/graph/TutorialSequenceProperties.h"

namespace tobrins::tutorial {

class TutorialRecordTypes;

// One authored tutorial sequence. Its name is the sequence's key everywhere (saved progress, the
// disabled list, step events); "Tutorial Adventure" belongs to the adventure mode.
//
// On disk it is one JSON document:
//     {"ObjectData": [{"$type": "TutorialBeginData", "Guid": "...", "StepOut": "..."}, ...],
//      "Edges": [...], "Properties": {"Priority": 10, "IsHint": false}}
// each record tagged with its class name and holding its fields under their own names; an
// unconnected port is left out, null or "".
struct TutorialSequenceData {
    static constexpr std::string_view AdventureSequenceName = "Tutorial Adventure";

    std::string Name;
    // Every node of the graph; the order is the node order of every lookup.
    std::vector<std::shared_ptr<const TutorialObjectData>> ObjectData;
    // The editor's record of the drawn connections; never read at run time.
    std::vector<EdgeData> Edges;
    TutorialSequenceProperties Properties;

    // Reads the document of the asset `name`. Malformed JSON throws platform::json::JsonError;
    // a document that is not of this shape, or a record of a class the table does not list,
    // throws TutorialError. A bad value inside a good record is a warning and keeps its default.
    static TutorialSequenceData Read(std::string name, std::string_view text,
                                     const TutorialRecordTypes& types);
};

}  // namespace tobrins::tutorial
