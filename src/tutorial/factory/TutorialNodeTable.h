#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/reactive/Subject.h"
#include "tutorial/graph/TutorialRecordTypes.h"
#include "tutorial/runtime/ITutorialSequenceFactory.h"
#include "tutorial/runtime/TutorialCheckPoint.h"

namespace tobrins::tutorial {

class TutorialObject;
struct TutorialEvent;
struct TutorialNodeServices;
struct TutorialAdventureNodeServices;
struct TutorialObjectData;

// The node factories' tables: for every node record class, the runtime node it builds and the
// services that node's constructor takes. Fixed when the program is built: a row is a record type
// and a plain function, and nothing is looked up by name.
class TutorialNodeTable {
public:
    // What a builder reads: the scene's services and the tutorial service's three bound values.
    struct Context {
        const TutorialNodeServices& services;
        // Set for the adventure's nodes only.
        const TutorialAdventureNodeServices* adventure;
        TutorialCheckPoint::Activations& checkPointActivation;
        const TutorialSequenceList& sequences;
        platform::reactive::Subject<TutorialEvent>& tutorialEvent;
    };

    using Builder = std::unique_ptr<TutorialObject> (*)(
        const Context& context, const std::shared_ptr<const TutorialObjectData>& record);

    struct Row {
        std::type_index type;
        std::string name;
        Builder build;
    };

    // The game scene's rows and the adventure's, each in its one order.
    static const std::vector<Row>& Main();
    static const std::vector<Row>& Adventure();

    // Every record class a sequence asset may name: those of both tables.
    static const TutorialRecordTypes& RecordTypes();
};

}  // namespace tobrins::tutorial
